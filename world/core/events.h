#pragma once

#include "world/core/fleet_records.h"

// What one module tells the others: raised with Player::raise, heard with Module::on.

namespace world {

/// The player is being brought from `since` up to the clock. Raised only for a player with a company.
struct TimePassed {
    Int since;
};

/// A player has founded a company. Not raised for the demo and the samples, which are seeded.
struct CompanyFounded {};

/// The company is about to be deleted. Its rows in tables declared with `ownedTable` go by themselves.
struct CompanyClosing {};

/// The headquarter has been moved to another city.
struct CompanyMoved {};

/// The reply being made tells the game the company's money, with all that has been charged so far.
struct BalanceReported {};

struct LevelReached {
    Int level;
};

struct BuildingFinished {
    Int type;
    Int level;
};

/// A page of a partnership leaderboard is wanted. The listener fills `rows`, the best first, with objects that hold
/// `id`, `name`, `level`, `current_score`, `next_level` and `seassons_score`.
struct PartnershipsRanked {
    /// "part-current", "part-seassons" or "part-level".
    Text type;
    Int offset;
    Int limit;
    Json rows = Json::array();
};

// The events below lend the raiser's own truck. A listener may change it; the raiser saves it afterwards.

/// A truck has taken on part of a job, as its `transport_` fields say.
struct CargoLoaded {
    Truck& truck;
    const Job& job;
};

/// A truck has been paid for its load, which its `transport_` fields still describe.
struct CargoDelivered {
    Truck& truck;
    Int revenue;
    Int experience;
};

/// A truck has covered a stretch, which its odometer already includes.
struct TruckDrove {
    Truck& truck;
    double km;
    Int at;
};

/// A truck stands at the end of its leg. A listener may send it on another, which it drives from `at` on.
struct TruckArrived {
    Truck& truck;
    Int at;
    /// Set by a listener that has dealt with the arrival and told the player itself.
    bool handled = false;
};

} // namespace world
