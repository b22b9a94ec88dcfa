/*
 * Shows the trucks that are on a route between cities, and where a chosen one stands. start()
 * fills the rows, and click() estimates the truck's position, keeps it with the two cities of its
 * leg, and signals the leg to the view. markers() builds its list from that kept state.
 */
#include "dispatch/maps/fleetmap.h"

#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "dispatch/maps/markers.h"

namespace {

int zoomFor(int km)
{
    return km < 200 ? 8 : km < 500 ? 7 : km < 1000 ? 6 : 5;
}

} // namespace

void dispatcher_map::start()
{
    auto driving = User::trucks;
    // Works on a copy of the player's trucks, so removing those without a first driver or a
    // destination, and those for city work, leaves the fleet untouched.
    driving.removeIf(
        [](const UserTruck& truck) { return truck.driver1 <= 0 || truck.route_destination <= 0 || truck.for_city; });
    rows.show(driving, [](const UserTruck& truck) { return viewOf(truck, TruckRow::Map); });
}

QPointF dispatcher_map::home() const
{
    return positionOf(ENV::city(User::company.city_id)).value_or(QPointF());
}

QVariantList dispatcher_map::markers() const
{
    // Where labels crowd, the earlier one stays.
    auto cities = ENV::cities;
    // Moves the company's city and the two ends of the leg to the front, so that their names win
    // over those of neighbours. The rest keep their order.
    std::ranges::stable_partition(
        cities, [this](const City& city) { return legCities_.contains(city.id) || city.id == User::company.city_id; });
    QVariantList markers = legMarkers_;
    for (const auto& city : cities) {
        if (const auto position = positionOf(city))
            markers.append(marker(*position, city.name, legCities_.contains(city.id) ? 0.6 : 0.3));
    }
    return markers;
}

void dispatcher_map::click(int truck)
{
    setState(selectedTruck_, truck);
    const auto* record = User::truck(truck);
    if (!record)
        return;
    const auto from = positionOf(ENV::city(record->city));
    const auto to = positionOf(ENV::city(record->route_destination));
    if (!from || !to)
        return;

    // Measured back from the destination along a straight line. With a quarter of the route
    // remaining, from (0, 0) to (8, 4), the truck stands at (6, 3).
    const QPointF position = *to + format::share(record->route_remaining, record->route_distance) * (*from - *to);
    // Stored before the signal goes out, so that a receiver calling markers() gets the new leg.
    legMarkers_ = {marker(position, labels::truck, 0.7, "local_shipping")};
    legCities_ = {record->city, record->route_destination};
    // The list covers the left of the map.
    emit legChosen(*from, *to, position - QPointF(2, 0), zoomFor(record->route_distance));
}
