/*
 * Decides whether a batch action may run on a set of trucks. For each truck a list of checks is
 * built, in the order in which faults are to be reported. The first check that fails shows its
 * warning, if it has one, and ends the whole run, so one unfit truck holds up the action for all.
 */
#include "dispatch/trucks/batchchecks.h"

#include "core/screens/messages.h"
#include "core/text/labels.h"
#include "dispatch/trucks/truckstate.h"

using namespace truckstate;

namespace {

struct Check {
    bool fails;
    /// Empty where the action just stops.
    QString warning;
};

QList<Check> checksOf(const UserTruck& truck, const UserTruck& first, Batch action)
{
    const bool hasJob = truck.transport_city > 0;
    const Check elsewhere{truck.city != first.city, labels::selected_trucks_different_cities};
    const Check expired{maintenanceExpired(truck),
                        QString(labels::expired_revision_multiple_alert).replace("%plate%", truck.plate)};
    const Check forCity{cityTruck(truck), labels::selected_trucks_city_trucks};
    const Check driving{onRoute(truck), labels::selected_trucks_in_route};
    const Check standing{!onRoute(truck), labels::selected_trucks_no_route};
    const Check blocked{busy::is(truck), labels::selected_trucks_blocked};

    // clang-format off
    switch (action) {
    case Batch::Load:
        return {elsewhere, expired, {loaded(truck), labels::selected_trucks_has_cargo}, forCity, driving, blocked,
                {truck.trailer_id == 0, labels::selected_trucks_no_trailer}};
    case Batch::Route:
        // A truck that already stands in its job's city is turned down: city 7 with transport_city
        // 7 fails.
        return {elsewhere, expired, forCity, driving,
                {hasJob && truck.city == truck.transport_city, labels::selected_trucks_in_route}, blocked};
    case Batch::Reverse:
        return {forCity, standing,
                {hasJob && truck.route_destination == truck.transport_city, labels::selected_trucks_to_demand_city},
                blocked};
    case Batch::Unload:
        return {forCity, driving, {hasJob && truck.transport_city != truck.city, labels::selected_trucks_no_demand_city},
                blocked, {!loaded(truck), labels::selected_trucks_no_loaded}};
    case Batch::Service:
        return {driving, blocked, {GLOBAL::server_time < truck.next_control, labels::selected_trucks_no_service}};
    case Batch::SwitchDrivers: {
        // The conditions are all worked out while the list is built, so `second &&` must guard the
        // pointer even though an earlier check already fails for a missing driver.
        const auto* second = User::driver(truck.driver2);
        return {{truck.driver2 == 0, labels::selected_trucks_no_second_driver}, {!second, {}},
                {second && busy::is(*second), labels::selected_trucks_blocked_driver}};
    }
    case Batch::Style:
        return {standing, blocked};
    }
    // clang-format on
    return {};
}

} // namespace

bool qualify(const TruckIds& trucks, Batch action)
{
    for (const int id : trucks) {
        const auto* truck = User::truck(id);
        if (!truck)
            return false;
        // The first id went through the null test in the first round, so its record can be
        // dereferenced here. An empty list never gets this far and qualifies.
        for (const auto& [fails, warning] : checksOf(*truck, *User::truck(trucks.first()), action)) {
            if (!fails)
                continue;
            if (!warning.isEmpty())
                messages::printError(warning);
            return false;
        }
    }
    return true;
}
