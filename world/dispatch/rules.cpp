#include "world/dispatch/rules.h"

namespace world::dispatch {

std::vector<Truck> chosenTrucks(const Player& player, const Form& form, bool freeForAll)
{
    require(!form.text("trucks").empty(), "no_truck_chosen");
    std::vector<Truck> trucks;
    for (const Int id : form.ids("trucks"))
        trucks.push_back(player.owned<Truck>(id));
    require(trucks.size() == 1 || freeForAll || player.hasPremium(Premium::Table), "table_expired");
    return trucks;
}

void requireStanding(const Player& player, const Truck& truck)
{
    require(truck.driver1 && !truck.plate.empty(), "truck_not_roadworthy");
    require(!truck.for_city, "only_long_haul");
    require(!truck.route_destination, "truck_on_the_road");
    requireFree(player, truck);
}

void requireMaintained(const Player& player, const Truck& truck)
{
    require(truck.next_control >= player.now, "maintenance_overdue", {{"plate", truck.plate}});
}

void requireRoomOnRoad(const Player& player)
{
    constexpr std::array<Int, 5> routesLimit{100, 200, 350, 450, 700};
    const Int driving =
        player.db.integer("SELECT COUNT(*) FROM trucks WHERE company_id = ? AND route_destination", player.id);
    require(driving < tables::at(routesLimit, player.requireBuilding(building::Dispatcher)), "route_limit_reached");
}

} // namespace world::dispatch
