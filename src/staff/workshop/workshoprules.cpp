/*
 * Holds the workshop rules that the truck list and the repair panel share: it reads a truck's
 * parts, quotes work, tells when a revision is due and applies replies to the session. quote()
 * combines the figures of the truck model's catalogue with the pace of the service building's
 * level. book() and pay() run in the success handlers of requests, book() first where there is a
 * charge.
 */
#include "staff/workshop/workshoprules.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/labels.h"

namespace workshop {
namespace {

constexpr qint64 hour = 3600;
constexpr qint64 day = 24 * hour;

/// By condition, from unknown to very good.
constexpr ENV::Table<QRgb, 6> conditionColours{{0x808080, 0xFF0000, 0xFF5900, 0xF2B300, 0x82E600, 0x00FF00}};

Json catalogueEntry(const UserTruck& truck, const QString& part)
{
    return Json::parse(ENV::truckModel(truck.truck_id).mechanic_parts).member(part);
}

// Rounds 1.5 up to 2 and turns negative values into 0. The upper bound keeps the conversion within
// the range of int.
int roundedUp(float value)
{
    return int(std::clamp(std::ceil(value), 0.F, 1e9F));
}

int duration(int minutes, float share = 1)
{
    // Without a service the server refuses the work, which is then shown at the first level's pace.
    const int level = std::clamp(User::buildingLevel(BuildingType::Service), 1, ENV::service_upgrades.size());
    // Level 1 uses entry 0. The result is rounded once, after both factors are applied.
    return roundedUp(ENV::service_upgrades[level - 1] * float(minutes) * share);
}

} // namespace

QList<workshopPart> partsOf(const QString& revision)
{
    QList<workshopPart> parts;
    // An entry such as Tyres=2 gives the name Tires, level 2 and a serviceable part. A missing or
    // unreadable level becomes 0, which counts as unknown and is not serviceable.
    for (const QString& entry : revision.split('|', Qt::SkipEmptyParts)) {
        const int level = entry.section('=', 1).toInt();
        workshopPart row;
        row.part = entry.section('=', 0, 0);
        row.name = partName(row.part);
        row.picture = partPicture(row.part);
        row.level = conditionColours.has(level) ? level : 0;
        row.condition = labels::mechanic_condition.value(row.level);
        row.colour = conditionColours[row.level];
        row.serviceable = row.level >= 1 && row.level <= 3;
        parts.append(row);
    }
    return parts;
}

QString partName(const QString& part)
{
    static const QHash<QString, QString> shownAs{
        {"Turbocharge", "Turbocharger"}, {"Tyres", "Tires"}, {"Electromotor", "Starter"}};
    // A part without an entry here keeps the server's name.
    return shownAs.value(part, part);
}

QString partPicture(const QString& part)
{
    static const QStringList drawn{"engine",     "gearbox",      "turbocharge", "clutch", "brakes",
                                   "suspension", "electromotor", "tyres",       "battery"};
    return "workshop/" + (drawn.contains(part.toLower()) ? part.toLower() : "tools");
}

bool isReparable(const UserTruck& truck, const QString& part)
{
    // The catalogue holds the text "true", so the quotes belong to the comparison; a JSON boolean
    // would not match.
    return catalogueEntry(truck, part).at("reparable").dump() == R"("true")";
}

std::optional<Quote> quote(const UserTruck& truck, const QString& part, Work work)
{
    // The revision does not depend on a part, so it is answered before the catalogue is read;
    // openRevisionPanel() passes an empty part.
    if (work == Revision)
        return Quote{0, duration(ENV::revision_time[truck.rating]), ENV::revision_mechanics[truck.rating]};
    if (work == Repair && !isReparable(truck, part))
        return {};

    const Json entry = catalogueEntry(truck, part);
    bool readable = true;
    // Each figure must parse as an int. One failure clears readable for good and voids the whole
    // quote, so a gap in the catalogue does not appear as a price of 0.
    const auto figure = [&](const char* key) {
        bool isNumber = false;
        const int value = entry.text(QString(work == Repair ? "reparable-" : "replace-") + key).toInt(&isNumber);
        readable &= isNumber;
        return value;
    };
    const auto price = float(figure("price"));
    const int minutes = figure("time");
    const int mechanics = figure("mechanics");
    if (!readable)
        return {};
    // With a catalogue price of 1000 and 3 mechanics, a superior part costs 1750 and needs 5, as
    // 4.5 is rounded up. A premium part costs 20 KRZ, needs 3 and takes half the standard time.
    if (work == Superior)
        return Quote{price * 1.75F, duration(minutes, 1.3F), roundedUp(float(mechanics) * 1.5F)};
    if (work == Premium)
        return Quote{price / 50, duration(minutes, 0.5F), mechanics};
    return Quote{price, duration(minutes), mechanics};
}

bool isRevisionNear(const UserTruck& truck)
{
    // There is no lower bound, so an overdue revision counts as near.
    return truck.next_control < GLOBAL::server_time + 3 * day;
}

QString revisionDueText(const UserTruck& truck)
{
    const qint64 left = truck.next_control - GLOBAL::server_time;
    // Counts a started unit as a full one: 90000 seconds left give 2 days, and 1 second gives 1
    // hour. Exactly one day falls to the hours below and gives 24.
    const auto started = [left](qint64 unit) { return QString::number((left + unit - 1) / unit); };
    if (left > day)
        return QString(labels::revision_after_days).replace("%days%", started(day));
    if (left > 0)
        return QString(labels::revision_after_hours).replace("%hours%", started(hour));
    return labels::revision_expired;
}

// The crew is booked even if the truck has left the session, and mechanics who are gone are
// skipped.
void book(const Json& reply, int truckId, const QList<int>& crew, Fields moreFields)
{
    const qint64 finish = reply.whole("data.blocked_finish");
    if (UserTruck* truck = User::truck(truckId))
        reply.at("data").readInto(*truck, moreFields << "revision"
                                                     << "repairs"
                                                     << "blocked_finish"
                                                     << "blocked_reason");
    for (const int id : crew) {
        if (Mechanics* mechanic = User::mechanic(id)) {
            mechanic->blocked_finish = finish;
            mechanic->blocked_reason = reply.text("data.mechanic_blocked_reason");
            // This is the size of the whole crew, so each of three mechanics gets 3.
            mechanic->other_mechanics_blocked = int(crew.size());
            mechanic->truck = truckId;
        }
    }
}

// Expects a reply whose price is in company money; premium parts are charged in diamonds by the
// repair panel instead.
void pay(const Json& reply)
{
    User::company.money -= reply.whole("data.price");
    UI::updateHeader();
}

QList<int> idsIn(const QString& list, QChar separator)
{
    QList<int> ids;
    // Empty entries are skipped, so an empty list gives no ids, while an entry that is not a
    // number becomes 0.
    for (const QString& id : list.split(separator, Qt::SkipEmptyParts))
        ids.append(id.toInt());
    return ids;
}

} // namespace workshop
