#pragma once

#include "world/core/assets.h"

// What holds for every truck that is sent off, by the dispatcher or by the warehouse.

namespace world {

/// The values of `Truck::driving_style`.
enum Style : Int { Resting = -1, Stopped, Economic, Normal, Aggressive, VeryFast };

/// Refuses unless it is a registered long-haul truck with a driver that stands in a city and is not busy.
void requireStanding(const Player& player, const Truck& truck);
void requireMaintained(const Player& player, const Truck& truck);
/// Refuses when the dispatcher cannot follow one more truck on the road.
void requireRoomOnRoad(const Player& player);

/// A job as its cargo and its road decide it, from one city to another; the caller sets the amounts, price and end.
Job jobOf(const World& world, const Cargo& cargo, Int from, const City& to);

/// Whether a cargo's `trailers` text allows this type.
bool fits(const Text& trailers, Int type);

bool needsNoLicence(const auto& cargo)
{
    return !cargo.fragile && !cargo.danger && !cargo.oversized;
}

/// Only the first of a job's flags asks for its licence, as in the game.
void requireLicence(const Player& player, const Truck& truck, const Job& job);

struct Load {
    float quantity = 0;
    float weight = 0;
};

/// In single precision and in the game's own order, since the player is paid what the game shows.
Load loadOf(const Truck& truck, const Trailer& trailer, const Job& job);

} // namespace world
