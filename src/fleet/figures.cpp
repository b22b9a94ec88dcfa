/*
 * Turns raw figures into texts with units, and trailer and driver records into small views for
 * drawing. Distances, weights and volumes are converted to the player's units first and rounded
 * after that. A trailer or driver that is null gives an empty view, so callers can pass on a
 * failed lookup as it is.
 */
#include "fleet/figures.h"

#include "core/pictures/sprites.h"
#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace figures {

QString whole(float number)
{
    // The rounding comes before the conversion to a whole number: 2.5 gives 2 and 3.5 gives 4.
    return QString::number(format::toWhole(format::roundEven(number)));
}

QString distance(float km)
{
    return format::fixed(units::distance(km), 0) + " " + labels::dUnit;
}

QString engine(float cc, int power)
{
    return format::fixed(cc, 1) + "L @ " + QString::number(power) + " " + labels::hp;
}

QString loadPower(float cc, int power, int comfort, int rating)
{
    const float tonnes = Truck::getTruckLoadPower(cc, power, comfort, rating);
    // Metric players see one decimal, others none.
    return format::fixed(units::weight(tonnes), ENV::metric ? 1 : 0) + " " + labels::tUnit;
}

QString saleOffer(float share, qint64 price)
{
    return format::fixed(share * float(price), 0) + " " + labels::currency;
}

trailerView trailer(const UserTrailer* trailer)
{
    if (!trailer)
        return {};
    trailerView view{.type = trailer->type,
                     .name = labels::trailerName(trailer->type_name),
                     .photo = Sprites::getTrailer(trailer->type)};
    if (trailer->capacity > 0) {
        view.weight = ENV::metric ? QString::number(trailer->capacity) + labels::tUnit
                                  : format::fixed(units::weight(float(trailer->capacity)), 0);
    }
    if (trailer->volume > 0)
        view.volume = whole(units::volume(float(trailer->volume))) + " " + labels::vUnit;
    if (trailer->europal > 0)
        view.europal = QString::number(trailer->europal);
    return view;
}

crewView crew(const Drivers* driver)
{
    if (!driver)
        return {};
    // Goes by position, in the field order of crewView: name, photo, rating.
    return {driver->name, Sprites::getPortrait(driver->photo, driver->gender), driver->rating};
}

} // namespace figures
