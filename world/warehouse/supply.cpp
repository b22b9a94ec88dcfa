// Long-haul trucks fetch cargo from a supplier into the warehouse.
#include "world/warehouse/trade.h"

namespace world::warehouse {
namespace {

// Takes a supply run from request to stored goods: checks on truck, trailer and warehouse, then
// two legs, out to the supplier and home again. A run has no record of its own but lives in the
// truck's action, one of these two names, and in its transport_ fields. loadSupplierLongHaul fills
// them and draws on the supplier's stock at departure; continueRun picks the run up on arrival and
// either turns the truck round or stores its load.
constexpr const char* toSupplier = "LongHaulLoad-ThenReturn";
constexpr const char* toWarehouse = "LongHaulReturnWithCargo";
constexpr std::array<Int, 6> tonnesLimit{30, 45, 60, 90, 150, 300};
/// A firm that has room for less wants nothing.
constexpr double leastNeed = 3;

/// What is on its way counts as stored, so that a truck never comes home to a full warehouse.
void requireRoom(const Player& player, double tonnes)
{
    // The new load comes in as tonnes and the rest is added to it: with 20 stored, 8 on the road
    // and 5 asked for, the sum of 33 passes a limit of 45 but not one of 30.
    for (const Consignment& stored : player.all<Consignment>())
        tonnes += weightOf(cargoOf(player.db.get<Trade>(stored.trade)), stored.quantity);
    // A run counts from its departure, since assignLoad sets transport_weight before the truck has
    // reached the supplier.
    for (const Truck& truck :
         player.db.all<Truck>("company_id = ? AND action IN (?, ?)", player.id, Text(toSupplier), Text(toWarehouse)))
        tonnes += truck.transport_weight;
    require(tonnes <= double(tables::at(tonnesLimit, player.requireBuilding(building::Warehouse))), "warehouse_full");
}

/// Sends a truck on the next step of its run from where it stands.
void driveOn(const Player& player, Truck& truck, const Trade& trade)
{
    // The truck's position decides the leg, so truck.city must already be the place of arrival.
    const bool loaded = truck.city == trade.supplier_city;
    truck.action = loaded ? toWarehouse : toSupplier;
    // Stays empty on the outward leg, although quantity and weight are set by then.
    truck.transport_cargo = loaded ? cargoOf(trade).name : "";
    truck.transport_city = loaded ? trade.city : trade.supplier_city;
    startLeg(truck, truck.transport_city, player.world.distance(truck.city, truck.transport_city), Normal);
}

Reply loadSupplierLongHaul(Player& player, const Form& form)
{
    Truck truck = player.owned<Truck>(form.integer("truck_id"));
    Trade trade = currentTrade(player.world, form.integer("transport_id"));
    requireHome(player, trade.city);
    requireStanding(player, truck);
    requireReady(player, truck);
    requireFree(player, player.owned<Driver>(truck.driver1));

    const Cargo& cargo = cargoOf(trade);
    const Job job{.weight_pal = cargo.weight_pal,
                  .weight_vol = cargo.weight_vol,
                  .load_type = cargo.load_type,
                  .fragile = cargo.fragile,
                  .danger = cargo.danger};
    const Trailer trailer = required(player.db.find<Trailer>(truck.trailer_id), "trailer_does_not_suit");
    const double quantity = loadOf(truck, trailer, job).quantity;
    require(fits(cargo.trailers, trailer.type) && quantity > 0, "trailer_does_not_suit");
    requireFree(player, trailer);
    requireLicence(player, truck, job);
    require(double(trade.capacity) - trade.held >= leastNeed, "supply_not_needed");
    // There are no part loads: the stock must cover all that loadOf allows.
    require(trade.supplier_held >= quantity, "supplier_sold_out");
    requireRoom(player, weightOf(cargo, quantity));

    // currentTrade has moved both stocks and updated_at to the present, so the row is saved as a
    // matching set.
    trade.supplier_held -= quantity;
    player.db.save(trade);
    // assignLoad clears the old load first, so driveOn, which sets cargo name and destination, has
    // to come after it.
    assignLoad(player, truck, trade, quantity);
    driveOn(player, truck, trade);
    player.db.save(truck);
    return success({{"truck", truck}, {"load-max", trade.supplier_capacity}, {"load-available", trade.supplier_held}},
                   {"supply_run_started", {{"plate", truck.plate}}});
}

void store(Player& player, const Trade& trade, double quantity)
{
    // Runs for the same trade add up in one row; a new one is inserted when the update finds none.
    if (!player.db.run("UPDATE consignments SET quantity = quantity + ? WHERE company_id = ? AND trade = ?", quantity,
                       player.id, trade.id))
        player.add(Consignment{.trade = trade.id, .quantity = quantity});
}

void continueRun(Player& player, TruckArrived& arrival)
{
    Truck& truck = arrival.truck;
    if (truck.action != toSupplier && truck.action != toWarehouse)
        return;
    // A run for a city that the company has left ends where the truck now stands.
    if (const Trade trade = player.db.get<Trade>(truck.transport_id); trade.city == player.homeCity()) {
        arrival.handled = true;
        if (truck.action == toSupplier)
            return driveOn(player, truck, trade);
        store(player, trade, truck.transport_cantity);
        player.notify({"supply_stored", {{"plate", truck.plate}}}, arrival.at);
    }
    // Reached after storing at home, but also when the trade's city is no longer home: then the
    // load is dropped and handled stays as it was.
    clearLoad(truck);
    truck.action.clear();
}

/// A few small consignments, which leave room for a full trailer.
void stockDemo(Player& demo)
{
    Int firm = 0;
    size_t count = 0;
    for (const Trade& trade : homeTrades(demo)) {
        const Cargo& cargo = cargoOf(trade);
        const double quantity = cargo.load_type == "v" ? 20 : cargo.load_type == "p" ? 6 : 4;
        // The count picks the load type sought next: p, t, v, then p again. At 4 it reads the
        // string's closing zero, which is within bounds.
        const Text wanted(1, "ptvp"[count]);
        // Four picks of at most 4.2 tonnes make 16.8, well below the lowest limit of 30.
        if (count < 4 && trade.firm != firm && cargo.load_type == wanted && weightOf(cargo, quantity) <= 4.2) {
            store(demo, trade, quantity);
            firm = trade.firm;
            ++count;
        }
    }
}

const Feature feature("warehouse/supply", [](Module& module) {
    module.ownedTable<Consignment>();
    module.serve(Server::Logistics, "loadSupplierLongHaul", loadSupplierLongHaul);
    module.on<TruckArrived>(continueRun);
    // Consignments point to trades of the old city, so they go when the company moves.
    module.on<CompanyMoved>(
        [](Player& player, CompanyMoved&) { player.db.removeWhere(Consignment::table, "company_id", player.id); });
    module.seedDemo(stockDemo);
});

} // namespace
} // namespace world::warehouse
