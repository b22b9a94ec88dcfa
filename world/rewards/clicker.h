#pragma once

#include "world/core/module.h"

namespace world {

/// A company's mini-game. Its money is its own and never passes through the ledger.
struct Clicker {
    RECORD("clickers")
    FIELD(Int, company_id)
    FIELD(double, money)
    FIELD(Int, planes)
    /// Since the last reset.
    FIELD(Int, planes_bought)
    /// Until when earnings are doubled.
    FIELD(Int, double_video)
    /// From when the next half hour's earnings can be claimed.
    FIELD(Int, bonus_time_video)
};

/// The player's clicker, with every job that has ended paid in. Refuses without one.
Clicker settledClicker(Player& player);
/// Takes the price and saves; refuses when the money is not enough.
void pay(Player& player, Clicker& clicker, double price);

/// The shop's prices in planes, as "p0", "p1" and so on.
Json redeemPrices();

} // namespace world
