// What the dispatcher tells a truck to do, and how the game learns what became of it.
#include "world/dispatch/rules.h"
#include "world/http/xml.h"

#include <cmath>

namespace world::dispatch {
namespace {

Reply changeDrivingStyle(Player& player, const Form& form)
{
    const Int style = form.integer("driving_style", Stopped, VeryFast);
    // Stopping and normal driving are open to everyone; the other styles need the premium table.
    require(style == Stopped || style == Normal || player.hasPremium(Premium::Table), "table_expired");
    auto trucks = chosenTrucks(player, form);
    for (Truck& truck : trucks) {
        // Set before the checks, but only on a copy: a failed requirement ends the request before
        // this truck is saved.
        truck.driving_style = style;
        // Stopping skips every check below, so a truck that is broken down, dry or without a crew
        // can still be halted.
        if (style == Stopped) {
            truck.current_speed = 0;
        } else {
            require(truck.route_destination, "truck_has_no_route");
            requireFree(player, truck);
            require(truck.damaged.empty(), "truck_broken_down", {{"plate", truck.plate}});
            // An empty tank is no obstacle if the company can pay for a roadside filling: with 500
            // in hand the truck may start, with 499 it may not.
            require(truck.fuel_left > 0 || player.company().money >= leastFuelMoney, "truck_ran_dry",
                    {{"plate", truck.plate}});
            const auto crew = crewOf(player, truck);
            // Guards the uses of crew[0] below, which would be invalid on an empty crew.
            require(!crew.empty(), "truck_not_roadworthy");
            requireFree(player, crew[0]);
            // The reply has one style for all, so only a single truck can be reported as resting.
            if (trucks.size() == 1 && crew[0].energy_left < 1)
                restUntilFit(player, truck, style);
        }
        player.db.save(truck);
    }
    // A newcomer's first start of a route is the last thing that the tutorial asks for.
    if (style != Stopped)
        player.db.run("UPDATE players SET tutorial = 1 WHERE id = ? AND tutorial = 0", player.id);
    // Taken from the truck and not from the form, because restUntilFit() may have changed the
    // style that was asked for.
    return success({{"driving_style", trucks[0].driving_style}});
}

Reply reverseRoute(Player& player, const Form& form)
{
    for (Truck& truck : chosenTrucks(player, form)) {
        require(!truck.for_city, "only_long_haul");
        require(truck.route_destination, "truck_has_no_route");
        // A truck on its way to its cargo's destination may not turn round, nor may one with an
        // action in progress. A loaded truck that is heading for some other city may.
        require(truck.route_destination != truck.transport_city && truck.action.empty(), "delivery_under_way");
        requireFree(player, truck);
        // While a truck is under way, its city is the one it left, so turning round swaps both
        // ends. The distance driven becomes the distance left: on an 800 km leg with 300 km
        // remaining, 500 km remain afterwards.
        std::swap(truck.city, truck.route_destination);
        truck.route_remaining = double(truck.route_distance) - truck.route_remaining;
        player.db.save(truck);
    }
    return success();
}

Reply switchDrivers(Player& player, const Form& form)
{
    for (Truck& truck : chosenTrucks(player, form)) {
        require(truck.driver2, "truck_has_one_driver");
        // Only the second driver has to be free, since he is the one who moves to the first seat.
        // The check above keeps an empty seat from being looked up as a driver.
        requireFree(player, player.owned<Driver>(truck.driver2));
        std::swap(truck.driver1, truck.driver2);
        player.db.save(truck);
    }
    return success();
}

// Heading home lifts four limits at once: the premium table for several trucks, the common
// starting city, the longest leg and the maintenance check.
Reply startRoute(Player& player, const Form& form)
{
    const Int to = player.world.city(form.integer("city_to")).id;
    const bool homeward = to == player.homeCity();
    auto trucks = chosenTrucks(player, form, homeward);
    for (Truck& truck : trucks) {
        requireStanding(player, truck);
        // Cargo that has reached its destination must be unloaded before the truck leaves. Cargo
        // bound for another city may travel along on any route.
        require(truck.transport_cargo.empty() || truck.city != truck.transport_city, "unload_first");
        require(truck.city != to, "truck_already_there");
        // Worked out for each truck, because trucks going home may start from different cities.
        const Int km = player.world.distance(truck.city, to);
        // The way to the company's own workshop is open to every truck, from anywhere.
        if (!homeward) {
            require(truck.city == trucks[0].city, "trucks_apart");
            require(km <= longestLeg, "city_too_far");
            requireMaintained(player, truck);
        }
        // Asked again for each truck, after the ones before it have been saved with their new
        // routes.
        requireRoomOnRoad(player);
        startLeg(truck, to, km, Stopped);
        player.db.save(truck);
    }
    // The reply describes the first truck only. For a group going home from different cities, the
    // other distances are not in it.
    const Int km = trucks[0].route_distance;
    return success({{"truck", {{"route_destination", to}, {"route_distance", km}, {"route_remaining", km}}}});
}

/// Mends every worn part and renews an expired maintenance where the truck stands. Tells the price.
Int callEmergencyService(Player& player, Truck& truck)
{
    constexpr Int good = 4;
    constexpr Int callOutPerRating = 600;
    constexpr double surcharge = 1.5;

    requireFree(player, truck);
    // Remembered before anything changes, because it both permits the call and decides later
    // whether the maintenance date moves.
    const bool overdue = truck.next_control <= player.now;
    require(overdue || !truck.damaged.empty(), "no_emergency");

    Int parts = 0;
    Conditions conditions = conditionsOf(truck);
    for (const Part& part : partsOf(required(findInCatalogue<TruckModel>(truck.truck_id)))) {
        const auto found = std::ranges::find(conditions, part.name, &Conditions::value_type::first);
        // Parts below 4 are lifted to exactly 4, and better ones are neither touched nor charged.
        // A part without a repair price is charged at its replacement price, and one with no
        // recorded condition is passed over.
        if (found != conditions.end() && found->second < good) {
            found->second = good;
            parts += part.repair_price ? part.repair_price : part.replace_price;
        }
    }
    // Only the parts carry the surcharge, not the call-out. A truck rated 3 with parts worth 1000
    // costs 1800 + 1500 = 3300 before the player's factor.
    const Int price = std::llround((double(callOutPerRating * truck.rating) + double(parts) * surcharge) *
                                   player.factor(Effect::ServicePrice));
    player.spend(price, Category::Service, {"emergency_paid", {{"plate", truck.plate}}});

    setConditions(truck, conditions);
    // changeDrivingStyle() refuses a truck as long as this list is not empty.
    truck.damaged.clear();
    // A truck called in for damage alone keeps its maintenance date.
    if (overdue)
        truck.next_control = player.now + revisionInterval(truck.rating);
    // Must come before the save, which also stores the blocking that the reply of
    // emergencyRepairTruck() reports.
    makeBusy(player, truck, player.world.paced(2 * hour), "emergency_at_work");
    player.db.save(truck);
    return price;
}

Reply emergencyRepairTruck(Player& player, const Form& form)
{
    Truck truck = player.owned<Truck>(form.integer("truck_id"));
    const Int price = callEmergencyService(player, truck);
    return success({{"blocked_finish", truck.blocked_finish},
                    {"blocked_reason", truck.blocked_reason},
                    {"revision", truck.revision},
                    {"next_control", truck.next_control},
                    {"price", price}},
                   {"emergency_called", {{"money", price}}});
}

Reply emergencyRepairAllTrucks(Player& player, const Form& form)
{
    // Asked for even with a single truck, where chosenTrucks() alone would let the request pass.
    require(player.hasPremium(Premium::Table), "table_expired");
    for (Truck& truck : chosenTrucks(player, form)) {
        require(!truck.route_destination, "truck_on_the_road");
        // Stricter than the single call: here only overdue maintenance counts, so a truck that is
        // merely damaged is refused.
        require(truck.next_control <= player.now, "no_emergency");
        callEmergencyService(player, truck);
    }
    return success();
}

Reply getDistances(Player& player, const Form& form)
{
    const City& from = player.world.city(form.integer("from"));
    const Int most = form.integer("max_distance");
    Json distances = Json::array();
    // The starting city is left out, and a city at exactly max_distance is included.
    for (const City& to : player.world.cities())
        if (const Int km = distance(from, to); to.id != from.id && km <= most)
            distances.push_back({{"to", to.id}, {"distance", km}});
    return success({{"distances", distances}});
}

Reply getUpdate2(Player& player, const Form&)
{
    // The reply carries the company's full balance, so the tax account, which listens to this
    // event, can drop the amounts that the game had not been told of.
    player.raise(BalanceReported{});
    Xml xml;
    // Each word names an attribute; "score=current_score" sends the field current_score under the
    // shorter name, and a word without "=" is used for both.
    xml.add("user", player.user(), "clock level score=current_score next=next_level total=total_score");
    xml.add("settings", {{"time", player.now}}, "time");
    xml.add("company", player.company(),
            "rep=reputation money km=total_km trucks tickets tickets_val=tickets_value tanks=gas_tanks");
    for (const Truck& truck : player.all<Truck>())
        xml.add("trk", truck,
                "id km d1=driver1 d2=driver2 dmg=damaged nxc=next_control city fuel=fuel_left dest=route_destination "
                "dist=route_distance rmn=route_remaining spd=current_speed syl=driving_style crg=transport_cargo "
                "tdmg=transport_damage ltm=transport_load_time dtm=transport_driving_time "
                "ldit=transport_load_distance blf=blocked_finish blr=blocked_reason act=action");
    for (const Driver& driver : player.all<Driver>())
        xml.add("drv", driver, "id km t=truck e=energy_left");
    return bare(xml.text());
}

const Feature feature("dispatch/orders", [](Module& module) {
    module.serve(Server::Logistics, "custom/drivingStyle.php", changeDrivingStyle);
    module.serve(Server::Logistics, "reverseRoute", reverseRoute);
    module.serve(Server::Logistics, "custom/switchDrivers.php", switchDrivers);
    module.serve(Server::Logistics, "startRoute", startRoute);
    module.serve(Server::Logistics, "emergencyRepairTruck", emergencyRepairTruck);
    module.serve(Server::Logistics, "emergencyRepairAllTrucks", emergencyRepairAllTrucks);
    module.serve(Server::Logistics, "getUpdate2", getUpdate2);
    module.serve(Server::Map, "getDistances", getDistances);
});

} // namespace
} // namespace world::dispatch
