/*
 * Builds the row that a list shows for one truck, from its record, its drivers and the server
 * clock. viewOf fills the common fields, then passes the view through helpers for maintenance,
 * crew and gauges, and last through either showLeg or showStop. The order matters: those two read
 * the busy and damaged flags set earlier, and the backdrop depends on what they leave behind. For
 * a busy truck both return before they reach the load, unload, route, repair and driving buttons.
 */
#include "dispatch/trucks/truckview.h"

#include "core/pictures/sprites.h"
#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "dispatch/trucks/truckstate.h"

using namespace truckstate;

namespace {

void showRevision(truckView& view, const UserTruck& truck)
{
    constexpr qint64 day = 86400;
    const qint64 left = truck.next_control - GLOBAL::server_time;
    view.revisionUrgent = left <= day;
    // Whole days are rounded down and hours up: 200000 seconds give 2 days, 86400 give 24h, 3601
    // give 2h, and 0 or less gives the dashes.
    if (left > day)
        view.revision = QString::number(left / day) + labels::day.left(1).toLower();
    else
        view.revision = left > 0 ? QString::number((left + 3599) / 3600) + "h" : "- -";
}

void showGauges(truckView& view, const UserTruck& truck)
{
    const double speed = truck.driving_style < 1 ? 0 : format::roundEven(units::distance(float(truck.current_speed)));
    view.speed = QString::number(format::toWhole(speed)) + " " + labels::sUnit;
    view.fuel = ENV::metric ? format::fixed(truck.fuel_left, 0)
                            : format::fixed(format::roundEven(units::fuel(truck.fuel_left)), 1);
    view.fuel += " " + labels::lUnit;
    // Compares the stored amount, not the converted one, so the limit is the same in both unit
    // systems.
    view.fuelLow = truck.fuel_left < 50;
    if (truck.transport_revenue > 0)
        view.revenue = format::money(truck.transport_revenue);
}

/// A licence shows only if everybody on board holds it.
void showCrew(truckView& view, const UserTruck& truck)
{
    if (const auto* first = User::driver(truck.driver1)) {
        view.driver1 = Sprites::getPortrait(first->photo, first->gender);
        view.driver1Rating = first->rating;
        view.driver1Fatigue = format::share(first->energy_left, 100);
        view.fragile = first->fragile_license > 0;
        view.danger = first->danger_license > 0;
    }
    if (const auto* second = User::driver(truck.driver2)) {
        view.driver2 = Sprites::getPortrait(second->photo, second->gender);
        view.driver2Rating = second->rating;
        view.driver2Fatigue = format::share(second->energy_left, 100);
        // The second driver can only take a licence away. If the first holds both and the second
        // only the fragile one, fragile stays true and danger turns false.
        view.fragile &= second->fragile_license != 0;
        view.danger &= second->danger_license != 0;
    }
}

void showLeg(truckView& view, const UserTruck& truck, TruckRow row)
{
    const City to = ENV::city(truck.route_destination);
    view.toCity = to.name;
    view.toCountry = to.country;
    if (cityTruck(truck))
        (loaded(truck) ? view.cityCompanyTo : view.cityCompanyFrom) =
            companiesSprites::companies(truck.transport_supplier_id);
    view.distance =
        format::fixed(units::distance(truck.route_remaining), row == TruckRow::Own ? 2 : 1) + " " + labels::dUnit;
    // With a distance of 200 and 50 remaining, 150 of 200 counts as done.
    view.progress = format::share(float(truck.route_distance) - truck.route_remaining, truck.route_distance);
    view.style = truck.driving_style;
    // Styles start at -1, hence the shift: -1 picks entry 0 and 0 picks entry 1. An index outside
    // the list gives an empty text.
    view.drivingStyle = labels::driving_styles.value(qsizetype(truck.driving_style) + 1);
    if (view.busy)
        return;

    view.emergencyBtn = view.damaged;
    // Damage hides both buttons; otherwise exactly one of start and stop shows.
    view.drive_start = !view.damaged && truck.driving_style < 1;
    view.drive_stop = !view.damaged && truck.driving_style >= 1;
    // The `==` turns the test on `action` round by list: an Own row needs it empty, the others
    // need it filled.
    view.drive_reverse = view.drive_stop && truck.action.isEmpty() == (row == TruckRow::Own) && truck.for_city == 0 &&
                         truck.transport_supplier_id == 0 && truck.route_destination != truck.transport_city;
}

void showStop(truckView& view, const UserTruck& truck, TruckRow row)
{
    const bool somewhere = truck.city != 0;
    view.hometown = somewhere && truck.city == User::company.city_id;
    // Without `somewhere`, a truck with neither city nor job would match, 0 against 0.
    view.mayUnload = somewhere && truck.city == truck.transport_city && (row != TruckRow::Premium || loaded(truck));
    view.returnHome = truck.city != User::company.city_id && (somewhere || row == TruckRow::Own);
    if (view.busy)
        return;

    view.emergencyBtn = maintenanceExpired(truck);
    view.unloadBtn = loaded(truck);
    // Expired maintenance hides loading and routing but not unloading, so a loaded truck can show
    // the repair and unload buttons together.
    view.loadBtn = view.routeBtn = !loaded(truck) && !maintenanceExpired(truck);
}

QString backdropOf(const truckView& view)
{
    // Tested first, so a busy truck on a route gets the night picture and not the road.
    if (view.busy || view.style < 0)
        return "night";
    if (view.onRoute)
        return "road";
    return view.mayUnload ? "dock" : "city";
}

} // namespace

truckView viewOf(const UserTruck& truck, TruckRow row)
{
    const City city = ENV::city(truck.city);
    truckView view;
    view.id = truck.id;
    view.model = truck.truck_id;
    view.paint = truck.paint;
    view.trailerType = trailerType(truck);
    view.plate = truck.plate;
    view.cargo = row == TruckRow::Map ? truck.transport_cargo : labels::cargoName(truck.transport_cargo);
    view.city = city.name;
    view.country = city.country;
    view.onRoute = onRoute(truck);
    view.damaged = !truck.damaged.isEmpty();
    view.busy = busy::is(truck);
    if (view.busy) {
        view.skipTimeRemaining = format::countdown(truck.blocked_finish);
        view.busyReason = busy::reason(truck);
    }

    showRevision(view, truck);
    showCrew(view, truck);
    if (row == TruckRow::Own)
        showGauges(view, truck);
    // The map's bar fills as the driver tires; the others empty.
    if (row == TruckRow::Map)
        view.driver1Fatigue = 1 - view.driver1Fatigue;
    if (view.onRoute)
        showLeg(view, truck, row);
    else
        showStop(view, truck, row);
    view.backdrop = backdropOf(view);
    return view;
}
