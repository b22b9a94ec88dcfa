/*
 * Turns amounts, distances, money and session records into the texts and rows that both warehouse
 * screens show. Most of it is stateless formatting; tiles() looks up a strip's ids in the session,
 * and sendOff() is the one function here that changes the session.
 */
#include "warehouse/views.h"

#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace views {

std::optional<qint64> percentFull(double available, double max)
{
    if (max <= 0)
        return {};
    // 30 of 120 gives 100 / 120 * 30 = 25.
    return format::toWhole(format::roundEven(100 / float(max) * float(available)));
}

ratioView ratio(std::optional<qint64> percent)
{
    // Both limits are exclusive: 86 is high and 14 is low, while 85 and 15 are neither. Without a
    // percentage the row stays as it is by default.
    return percent ? ratioView{QString::number(*percent) + "%", *percent > 85, *percent < 15} : ratioView();
}

QString loadPicture(const QString& load_type)
{
    if (load_type == "t")
        return "dispatch/tonnes";
    return load_type == "v" ? "dispatch/volume" : load_type == "p" ? "dispatch/pallets" : "";
}

QString place(int city)
{
    // A city whose record has no id gives an empty text instead of empty brackets.
    const City found = ENV::city(city);
    return found.id ? found.name + " (" + found.country + ")" : QString();
}

QString distance(float kilometres)
{
    const float shown = ENV::metric ? kilometres : float(format::roundEven(units::distance(kilometres)));
    return format::plain(shown) + " " + labels::dUnit;
}

QString reward(float money)
{
    return "+ " + format::fixed(money, 0) + " " + labels::currency;
}

float hundreds(float kilometres)
{
    // 340 km counts as 3, and 40 km as 0, which makes a reward multiplied by it zero.
    return float(format::roundEven(kilometres / 100));
}

QString tripTime(qint64 kilometres, float speed)
{
    // Multiplied first, so that a whole number of minutes stays whole: 42 km at 20 km/h is 126, not 125.999.
    const qint64 minutes = speed > 0 ? format::toWhole(std::floor(double(kilometres) * 60 / double(speed))) : 0;
    // 126 minutes become "~2h 6m". Exactly 60 stay "~0h 60m", as hours start past the first.
    const qint64 hours = minutes > 60 ? minutes / 60 : 0;
    return QString("~%1h %2m").arg(hours).arg(minutes - 60 * hours);
}

QList<truckTile> tiles(const Strip& trucks)
{
    QList<truckTile> tiles;
    for (const int id : trucks.ids) {
        // An id whose truck the session no longer has gets no tile, so there can be fewer tiles
        // than ids.
        if (const UserTruck* truck = User::truck(id)) {
            const UserTrailer* trailer = User::trailer(truck->trailer_id);
            tiles.append({id, truck->truck_id, truck->paint, trailer ? trailer->type : 0, truck->plate, truck->rating,
                          id == trucks.selected});
        }
    }
    return tiles;
}

bool isIdle(const UserTruck& truck)
{
    return truck.route_destination == 0 && truck.transport_cargo.isEmpty();
}

void sendOff(int truckId, const Json& reply, const Fields& more)
{
    // Only the listed fields are taken from the reply; the truck's other fields keep their session
    // values.
    const Fields leg{"transport_id",   "transport_cantity", "transport_city", "route_destination",
                     "route_distance", "route_remaining",   "driving_style",  "action"};
    if (UserTruck* truck = User::truck(truckId))
        reply.at("data.truck").readInto(*truck, leg + more);
}

} // namespace views
