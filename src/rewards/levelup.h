#pragma once

namespace levelUp {

/// Congratulates the player on the current level, and rests the drivers as the server has.
void openPanel();

} // namespace levelUp
