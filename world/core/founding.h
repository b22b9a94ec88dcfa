#pragma once

#include "world/core/player.h"

namespace world {

/// Gives the player a company with its capital and its nine buildings, at the level that `levelOf` tells for each type.
void foundCompany(Player& player, const Text& name, Int cityId, Int capital, const std::function<Int(Int)>& levelOf);

/// The clock points that a building at this level needs for the next; 0 at its last.
Int pointsForNextLevel(Int type, Int level);

/// Each does its work the first time that it is called for a region or a world, so a start pays only for what is used.
void seedOnce(Region& region);
void seedOnce(World& world);

} // namespace world
