#pragma once

#include "world/core/assets.h"

// What rewards do to a company, as the game does it too. Money, KRZ and premium features are the Player's own
// `earn`, `earnKrz` and `extendPremium`.

namespace world::rewards {

void refuelTrucks(Player& player);
/// Drivers who have more energy than this keep theirs.
void restDrivers(Player& player, double energy = 100);
/// Moves every truck that is on a route; one that would get there stops just short, and arrives as time passes.
void moveTrucksForward(Player& player, double km = std::numeric_limits<double>::max());

// These two give even when there is no room: call requireRoomFor… first where the player could come back later.
Driver addDriver(Player& player, Int rating);
/// A new, registered long-haul truck.
Truck addTruck(Player& player, Int rating);

} // namespace world::rewards
