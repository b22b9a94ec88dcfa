#pragma once

#include "world/core/haulage.h"
#include "world/core/module.h"

// What the files of the warehouse feature share.
namespace world::warehouse {

/// A local company. Its id is that of its logo.
struct Firm {
    RECORD("local_firms")
    FIELD(Text, name)
    /// The ids of the cargos that it wants, joined by commas.
    FIELD(Text, cargos)
};

/// What a firm of one city wants of one cargo, and who supplies it. All players of a world share it.
struct Trade {
    RECORD("local_trades")
    FIELD(Int, world_id)
    FIELD(Int, city)
    FIELD(Int, firm)
    FIELD(Int, far_city)
    FIELD(Int, cargo_id)
    FIELD(double, price)
    FIELD(Int, capacity)
    FIELD(double, held)
    FIELD(Int, supplier_city)
    FIELD(Int, supplier_firm)
    FIELD(Int, supplier_capacity)
    FIELD(double, supplier_held)
    /// When the two stocks were as written.
    FIELD(Int, updated_at)
};

/// What the warehouse holds for one trade, in the units of the cargo's load type.
struct Consignment {
    RECORD("consignments")
    FIELD(Int, company_id)
    FIELD(Int, trade)
    FIELD(double, quantity)
};

/// The trades of the player's home city, brought up to the clock. Refuses without a warehouse.
std::vector<Trade> homeTrades(const Player& player);
/// The one that the fields "company_id" and "cargo_id" name.
Trade chosenTrade(const Player& player, const Form& form);
Trade currentTrade(const World& world, Int id);
void requireHome(const Player& player, Int city);

const Firm& firmOf(const Trade& trade);
const Cargo& cargoOf(const Trade& trade);
/// As the game reads a demand.
Json demandJson(const Trade& trade);
/// In tonnes.
double weightOf(const Cargo& cargo, double quantity);

/// Refuses unless the truck is empty and sound, and the dispatcher can follow it.
void requireReady(const Player& player, const Truck& truck);
/// Fills the truck's `transport_` fields but for the cargo's name and destination. Not saved.
void assignLoad(const Player& player, Truck& truck, const Trade& trade, double quantity);

} // namespace world::warehouse
