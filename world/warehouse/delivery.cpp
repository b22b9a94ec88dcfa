// City trucks take what is stored to the firms that asked for it.
#include "world/warehouse/trade.h"

#include <cmath>

namespace world::warehouse {
namespace {

// Inclusive: a driver with exactly 40 may set out, one with 39 is refused as unfit.
constexpr double leastEnergy = 40;

/// As the game has it built in, by the truck's size class.
double capacityOf(const Truck& truck, const Text& loadType)
{
    using BySize = std::array<double, 3>;
    // One row per load type, the last serving whatever is neither "t" nor "v", and one column per
    // size: below 12, below 18, and the rest. A truck of size 12 carries 16 of type "v".
    const BySize sizes = loadType == "t" ? BySize{3.5, 5, 9} : loadType == "v" ? BySize{11, 16, 29} : BySize{4, 6, 10};
    return sizes[truck.size < 12 ? 0 : truck.size < 18 ? 1 : 2];
}

Int supplyDistance(const Player& player, const Trade& trade)
{
    return player.world.distance(trade.city, trade.supplier_city);
}

Consignment storedFor(const Player& player, const Trade& trade)
{
    return required(player.db.first<Consignment>("company_id = ? AND trade = ?", player.id, trade.id));
}

// Units are rounded up, 4.2 showing as 5, and go into volume or pal depending on the load type,
// while the weight follows the exact quantity.
Json consignmentJson(const Player& player, const Consignment& stored)
{
    const Trade trade = player.db.get<Trade>(stored.trade);
    const Cargo& cargo = cargoOf(trade);
    const auto units = Int(std::ceil(stored.quantity));
    return {{"id", stored.id},
            {"location_id", player.id},
            {"company_id", trade.firm},
            {"company_name", firmOf(trade).name},
            {"cargo_id", cargo.id},
            {"cargo_name", cargo.name},
            {"load_type", cargo.load_type},
            {"volume", cargo.load_type == "v" ? units : 0},
            {"weight", weightOf(cargo, stored.quantity)},
            {"pal", cargo.load_type == "p" ? units : 0},
            {"expire", 0},
            {"distance", supplyDistance(player, trade)}};
}

Reply getWarehouseStorage(Player& player, const Form&)
{
    player.requireBuilding(building::Warehouse);
    Json cargos = Json::array();
    for (const Consignment& stored : player.all<Consignment>())
        cargos.push_back(consignmentJson(player, stored));
    return success({{"cargos", cargos}});
}

Reply getCargoFromCity(Player& player, const Form& form)
{
    requireHome(player, form.integer("city_id"));
    const Trade trade = chosenTrade(player, form);
    return success({{"cargo", demandJson(trade)}, {"distance", supplyDistance(player, trade)}});
}

// Clears the seat in the truck at hand and the truck in the driver's row. Saving the truck is left
// to the caller.
void freeFirstSeat(Player& player, Truck& truck)
{
    player.db.run("UPDATE drivers SET truck = 0 WHERE id = ?", std::exchange(truck.driver1, 0));
}

// The checks on trade, truck and driver come before the first write, which empties the first seat,
// so a refusal leaves seats and stock as they were.
Reply loadCityTruck(Player& player, const Form& form)
{
    const Trade trade = chosenTrade(player, form);
    Consignment stored = storedFor(player, trade);
    Truck truck = player.owned<Truck>(form.integer("truck_id"));
    require(truck.for_city, "only_city_trucks");
    require(isAtHome(player, truck), "city_truck_away");
    require(!truck.plate.empty(), "truck_not_roadworthy");
    requireFree(player, truck);
    requireReady(player, truck);

    Driver driver = player.owned<Driver>(form.integer("driver_id"));
    require(!driver.truck, "city_driver_taken");
    requireFree(player, driver);
    require(driver.rating >= truck.rating && driver.energy_left >= leastEnergy, "city_driver_unfit");
    freeFirstSeat(player, truck);
    seatDriver(player, truck, driver);

    const double capacity = capacityOf(truck, cargoOf(trade).load_type);
    // Settles the quantity carried, the lesser of what fits and what is stored, which the
    // subtraction below relies on.
    assignLoad(player, truck, trade, std::min(capacity, stored.quantity));
    // The game promises the price of a full truck, even for the rest of a consignment.
    const float price = float(trade.price) * std::nearbyint(float(supplyDistance(player, trade)) / 100);
    // The distance counts in hundreds, with halves going to the even side in the default rounding
    // mode: price 10 over 250 gives 20, and a capacity of 6 makes 120, even with 2 units aboard.
    truck.transport_revenue = std::llround(price * float(capacity));
    truck.transport_cargo = cargoOf(trade).name;
    truck.transport_supplier_id = trade.firm;
    truck.transport_city = trade.city;
    // The truck ends where it began, so the leg covers the way out and back.
    startLeg(truck, trade.city, 2 * (trade.far_city + tables::kmFromCityCentre), Normal);
    player.db.save(truck);

    // Rounding to hundredths keeps a floating-point remnant from passing as stock: less than half
    // a hundredth becomes 0, and the consignment is removed.
    stored.quantity = std::round((stored.quantity - truck.transport_cantity) * 100) / 100;
    player.db.save(stored);
    if (stored.quantity > 0)
        return success({{"truck", truck}, {"transport", consignmentJson(player, stored)}});
    player.db.remove(stored);
    return success({{"truck", truck}, {"transport", "delete"}});
}

// Credits the firm and pays the player when a loaded city truck arrives. Other arrivals return
// early and are not marked as handled.
void settleDelivery(Player& player, TruckArrived& arrival)
{
    Truck& truck = arrival.truck;
    if (!truck.for_city || !truck.transport_id)
        return;
    Trade trade = currentTrade(player.world, truck.transport_id);
    // What exceeds the firm's capacity is dropped, though the payment stays as fixed at loading.
    trade.held = std::min(double(trade.capacity), trade.held + truck.transport_cantity);
    player.db.save(trade);

    const Message paid{"city_delivery_paid", {{"company", firmOf(trade).name}, {"plate", truck.plate}}};
    player.earn(truck.transport_revenue, Category::Deliveries, paid, arrival.at);
    player.addExperience(Int(std::ceil(truck.transport_weight)));
    player.notify(paid, arrival.at);
    arrival.handled = true;

    // Comes after the stock, the payment and the experience, which read the load that this clears.
    clearLoad(truck);
    freeFirstSeat(player, truck);
    // Whoever has the second seat moves up to the first, which has just been freed.
    std::swap(truck.driver1, truck.driver2);
    // It follows a headquarter that has moved meanwhile, since it cannot be sent there.
    truck.city = player.homeCity();
}

const Feature feature("warehouse/delivery", [](Module& module) {
    module.serve(Server::Logistics, "getWarehouseStorage", getWarehouseStorage);
    module.serve(Server::Map, "getCargoFromCity", getCargoFromCity);
    module.serve(Server::Logistics, "loadCityTruck", loadCityTruck);
    module.on<TruckArrived>(settleDelivery);
});

} // namespace
} // namespace world::warehouse
