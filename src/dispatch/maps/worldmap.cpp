/*
 * Lets the player pick a destination on a map and sends the selected trucks there. openMap() loads
 * the distances from the origin and keeps them, with ready-made markers, in a Chart shared by the
 * whole process. The screen's properties read from that chart, and chooseDestination() writes the
 * tapped city into it. startRoute() then combines that city with the trucks in the shared
 * selection.
 */
#include "dispatch/maps/worldmap.h"

#include "core/global.h"
#include "core/records/cargo.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "dispatch/maps/markers.h"
#include "dispatch/trucks/orders.h"

namespace {

constexpr char layout[] = "Dispatch/RouteMap";
constexpr int reach = 1300;

/// What the map keeps from one opening to the next.
struct Chart {
    int currentCity = 0;
    QList<Distance> distances;
    QVariantList markers;
    int selectedCity = 0;
};

Chart& chart()
{
    return processState<Chart>();
}

QVariantList markersOf(int currentCity, const QList<Distance>& distances)
{
    QVariantList markers;
    const City origin = ENV::city(currentCity);
    if (const auto position = positionOf(origin))
        markers.append(marker(*position, origin.name, 0.5, "local_shipping"));
    // Destinations carry their city id, which lets them be tapped, while the origin's marker above
    // has none. A city without a readable position gets no marker.
    for (const auto& entry : distances) {
        const City city = ENV::city(entry.to);
        if (const auto position = positionOf(city))
            markers.append(marker(*position, city.name, 0.8, {}, city.id));
    }
    return markers;
}

QString fullName(int id)
{
    const City city = ENV::city(id);
    return city.id == 0 ? QString() : city.name + ", " + city.country;
}

} // namespace

void WorldMap::openMap(int currentCity, const TruckIds& selectedTruck)
{
    // Set ahead of the shortcut below, so that a kept chart is also used with the newly chosen
    // trucks.
    selection().selectedTruckID = selectedTruck;
    // Zero is ruled out because a chart that was never filled also has 0 as its city and would
    // pass for a match.
    if (currentCity != 0 && currentCity == chart().currentCity)
        return Panels::open(layout);
    GLOBAL::online("getDistances", ENV::URL_MAP, {{"from", currentCity}, {"max_distance", reach}}, "openMap")
        .modal()
        .then([currentCity](const Reply& reply) {
            const auto distances = Distance::storeJson(reply);
            // Replaces the whole chart, which also sets the chosen destination back to 0. It has
            // to happen before the panel opens, since the markers are a constant property and are
            // not announced again when they change.
            chart() = {currentCity, distances, markersOf(currentCity, distances)};
            Panels::open(layout);
        });
}

QPointF WorldMap::origin() const
{
    return positionOf(ENV::city(chart().currentCity)).value_or(QPointF());
}

QVariantList WorldMap::markers() const
{
    return chart().markers;
}

int WorldMap::selectedCity() const
{
    return chart().selectedCity;
}

QString WorldMap::fromCity() const
{
    return fullName(chart().currentCity);
}

QString WorldMap::toCity() const
{
    return fullName(chart().selectedCity);
}

QString WorldMap::distance() const
{
    // Finds the entry by its destination. With no city chosen, or one that is not in the list, the
    // text is empty.
    const auto found = std::ranges::find(chart().distances, chart().selectedCity, &Distance::to);
    if (found == chart().distances.end())
        return {};
    return QString::number(std::lrint(units::distance(float(found->distance)))) + " " + labels::dUnit;
}

void WorldMap::chooseDestination(int city)
{
    chart().selectedCity = city;
    // For a city without a position both ends are the origin, so the line has no length.
    line_ = {origin(), positionOf(ENV::city(city)).value_or(origin())};
    refresh();
}

void WorldMap::startRoute()
{
    // The callback captures nothing and works on the panel and the shared selection, so it does
    // not rely on this screen still existing. The selection is released there and not straight
    // after the call.
    orders::startRoute(selection().selectedTruckID, selectedCity(), "startRoute", [] {
        Panels::close(layout);
        selection().release();
    });
}
