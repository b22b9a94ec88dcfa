/*
 * Turns a truck's record into texts and flags ready to show, as a row of the list or as the full
 * details. The details begin with the same list row, add the figures, the trailer and the truck's
 * whereabouts, and then adjust the result for city trucks, trucks on a route and busy trucks. The
 * countdown is worked out during the call, so a view has to be built again to show a later time.
 */
#include "fleet/garage/truckviews.h"

#include "core/pictures/sprites.h"
#include "core/session/busy.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

QString onTwoLines(int cityId)
{
    const City city = ENV::city(cityId);
    // A city without an id gives an empty text, not a lone line break.
    return city.id ? city.name + "\n" + city.country : QString();
}

QString onOneLine(int cityId)
{
    const City city = ENV::city(cityId);
    return city.id ? city.name + " (" + city.country + ")" : QString();
}

whereabouts whereaboutsOf(const UserTruck& truck)
{
    // A destination of 0 means that the truck stands still. Only then are currentCity and unload
    // filled, and the fields of a leg keep their defaults.
    if (truck.route_destination == 0)
        return {.currentCity = onTwoLines(truck.city), .unload = truck.city == truck.transport_city};

    // Progress is the part already driven: with a distance of 400 and 100 remaining, it is the
    // share of 300 in 400.
    whereabouts leg{
        .onRoute = true,
        .fromCity = onTwoLines(truck.city),
        .toCity = onTwoLines(truck.route_destination),
        .progress = format::share(truck.route_distance - double(truck.route_remaining), truck.route_distance),
        .remaining_distance = format::fixed(units::distance(truck.route_remaining), 2) + " " + labels::dUnit};
    // One end of a city truck's leg is a company: the destination when it carries cargo, the start
    // when it is empty. That end's city text is cleared, so an end never has both a city and a
    // logo.
    if (truck.for_city) {
        const bool loaded = !truck.transport_cargo.isEmpty();
        (loaded ? leg.cityCompanyTo : leg.cityCompanyFrom) = companiesSprites::companies(truck.transport_supplier_id);
        (loaded ? leg.toCity : leg.fromCity).clear();
    }
    return leg;
}

} // namespace

eachOwnTruck eachOwnTruck::of(const UserTruck& truck)
{
    eachOwnTruck row{.id = truck.id,
                     .model = truck.truck_id,
                     .paint = truck.paint,
                     .name = truck.truck_name,
                     .registerPlate = truck.plate,
                     .rating = truck.rating,
                     .forCity = truck.for_city != 0,
                     .home = truck.route_destination == 0 && truck.city == User::company.city_id,
                     .km = figures::distance(truck.km).toUpper(),
                     .timeRemaining = busy::is(truck) ? format::countdown(truck.blocked_finish) : QString()};
    // A city truck's row keeps the default trailer type and crew, as these are looked up only for
    // the others.
    if (!row.forCity) {
        row.trailerType = figures::trailer(User::trailer(truck.trailer_id)).type;
        row.driver1 = figures::crew(User::driver(truck.driver1));
        row.driver2 = figures::crew(User::driver(truck.driver2));
    }
    return row;
}

truckDetails truckDetails::of(const UserTruck& truck)
{
    truckDetails details{
        .truck = eachOwnTruck::of(truck),
        .odometer = format::fixed(truck.km, 0),
        .consumption = Truck::getConsumtion(truck.base_consum, truck.tone_consum, truck.size) + " @ " +
                       figures::whole(units::fuel(float(truck.tank))) + labels::lUnit,
        .engine = figures::engine(truck.cc, truck.power),
        .capacity = figures::loadPower(truck.cc, truck.power, truck.confort_rate, truck.rating),
        .city = onOneLine(truck.city),
        .next_control = Truck::getNextControl(truck.next_control),
        .plate = truck.plate.isEmpty() ? "- -   - -   - - -" : truck.plate,
        .where = whereaboutsOf(truck),
        .trailer = figures::trailer(User::trailer(truck.trailer_id)),
    };
    // Only the details drop a city truck's paint. The list row made by eachOwnTruck::of keeps it.
    if (truck.for_city)
        details.truck.paint.clear();
    if (truck.route_destination > 0)
        details.city += " -> " + onOneLine(truck.route_destination);
    if (busy::is(truck)) {
        details.blockReason = busy::reason(truck);
        details.waitingTime = labels::waiting_time + ": " + details.truck.timeRemaining;
    }
    return details;
}
