#pragma once

#include "world/core/player.h"

namespace world {

/// What the game may know of an account.
Json accountJson(const Account& account);
/// The player with the account, the company and all that it owns.
Json userJson(const Player& player);
/// The same as the document that the game reads at login.
Text userXml(const Player& player);

} // namespace world
