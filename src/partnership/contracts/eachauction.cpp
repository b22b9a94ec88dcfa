/*
 * Builds the row of a partnership contract, either for an auction or for the list of own
 * contracts. Both ways start from common(), which fills the cities, cargo, size, quantity and
 * money, and then add their own texts. Auctions get a header, times and the last bidder, while own
 * contracts get their result and progress. The times depend on the moment of the call, so a row
 * has to be built again to stay current.
 */
#include "partnership/contracts/eachauction.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

constexpr qint64 hour = 3600;
constexpr QRgb sizeColors[] = {qRgb(20, 140, 0), qRgb(170, 170, 0), qRgb(220, 120, 0), qRgb(170, 70, 10),
                               qRgb(150, 0, 0)};

bool hasSize(const PartContract& contract)
{
    // Levels count from 1 and there are five colours, so 1 to 5 are valid. This check must come
    // before level - 1 is used as an index.
    return contract.level >= 1 && contract.level <= std::ssize(sizeColors);
}

void setTransportMethodIcon(eachAuction& row, const PartContract& contract)
{
    // The load type sets both the picture and the unit. An unknown type leaves both fields empty.
    if (contract.load_type == "t") {
        row.loadPicture = "dispatch/tonnes";
        row.quantity = format::fixed(units::weight(contract.cantity), 0) + (ENV::metric ? labels::tUnit : QString());
    } else if (contract.load_type == "v") {
        row.loadPicture = "dispatch/volume";
        row.quantity = format::fixed(units::volume(contract.cantity), 0) + " " + labels::vUnit;
    } else if (contract.load_type == "p") {
        row.loadPicture = "dispatch/pallets";
        row.quantity = format::fixed(contract.cantity, 0) + " " + labels::pallets;
    }
}

eachAuction common(const PartContract& contract)
{
    // A level outside the range takes the picture of size 1, and at most the first three trailers
    // are shown.
    eachAuction row{.id = contract.id,
                    .cities = contract.from_name + "\n" + contract.to_name,
                    .cargo = labels::cargoName(contract.cargo),
                    .distance = format::fixed(units::distance(float(contract.distance)), 0) + " " + labels::dUnit,
                    .sizePicture = QString("partnership/size%1").arg(hasSize(contract) ? contract.level : 1),
                    .trailers = contract.trailers.left(3),
                    .fragile = contract.fragile == 1,
                    .danger = contract.danger == 1,
                    .win = format::money(contract.earnings),
                    .penalty = format::money(contract.penalty)};
    setTransportMethodIcon(row, contract);
    return row;
}

QString timeToStart(qint64 start, qint64 loadedAt)
{
    // The choice of form and the longer texts count from loadedAt, and only the seconds count from
    // the current server time. A wait of 5400 gives "1h 30m", while exactly 3600 still gives
    // "60m".
    const qint64 wait = start - loadedAt;
    if (wait > hour)
        return QString("%1h %2m").arg(wait / hour).arg(wait % hour / 60);
    if (wait > 120)
        return QString("%1m").arg(wait / 60);
    return QString("%1s").arg(std::max<qint64>(0, start - GLOBAL::server_time));
}

QString hoursText(qint64 seconds)
{
    // Hours are rounded down, so 7199 seconds show as 1, and a time already past shows as 0.
    return QString::number(std::max<qint64>(0, seconds) / hour) + " " + labels::hours;
}

} // namespace

eachAuction eachAuction::updateUI(const PartContract& contract, qint64 loadedAt)
{
    eachAuction row = common(contract);
    // Level 1 takes the first colour, and a level outside the range takes dark grey.
    row.headerColor = hasSize(contract) ? QColor(sizeColors[contract.level - 1]) : QColor(Qt::darkGray);
    row.level = labels::level.toUpper() + ": " + labels::part_levels.value(contract.level);
    row.open_in = labels::open_in + ": " + timeToStart(contract.start_date, loadedAt);
    row.duration = labels::duration + ": " + hoursText(contract.end_date - contract.start_date);
    row.lastBidder = contract.last_bidder == User::me.part_id;
    return row;
}

eachAuction eachAuction::ownUpdateUI(const PartContract& contract)
{
    eachAuction row = common(contract);
    // A result of -1 is lost, 2 is won and 1 is in progress. Any other value leaves these fields
    // at their defaults.
    row.lost = contract.result == -1;
    row.won = contract.result == 2;
    if (row.lost || row.won)
        row.duration_time = " - - - ";
    if (contract.result == 1) {
        const double left = contract.cantity_left.toDouble();
        // This is the part still left, not the part done: 25 left of 200 shows 12.50%. The test
        // avoids a division by zero for a contract without a quantity.
        const double percent = contract.cantity > 0 ? left * 100 / double(contract.cantity) : 0;
        row.shareLeft = format::share(left, double(contract.cantity));
        row.in_progress_text = labels::in_progress + "...\n" + format::fixed(percent, 2) + "%";
        row.duration_time = hoursText(contract.end_date - GLOBAL::server_time);
    }
    return row;
}
