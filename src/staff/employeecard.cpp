/*
 * Turns a driver's or a mechanic's record into the card that staff screens show. A shared template
 * fills what both kinds have in common, and each of() adds the experience in its own unit and, for
 * drivers, the licences. The card holds finished texts, so a countdown moves on only when the card
 * is built anew.
 */
#include "staff/employeecard.h"

#include "core/pictures/sprites.h"
#include "core/session/busy.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

employeeCard describe(const auto& person, int truckId)
{
    employeeCard card;
    card.id = person.id;
    card.code = person.code;
    card.name = person.name;
    card.portrait = Sprites::getPortrait(person.photo, person.gender);
    // The first letter decides, in either case: "m" and "Male" both count, and an empty gender
    // does not.
    card.male = person.gender.startsWith('m', Qt::CaseInsensitive);
    card.rating = person.rating;
    card.wage = QString::number(person.wage) + " " + labels::currency + "/" + labels::day;
    card.busy = busy::is(person);
    // Someone idle gets neither text, even if the record still holds an old reason.
    if (card.busy) {
        card.countdown = format::countdown(person.blocked_finish);
        card.reason = person.blocked_reason;
    }
    // When no truck is found, the card's truck fields stay unset.
    if (const UserTruck* truck = User::truck(truckId)) {
        card.hasTruck = true;
        card.truckModel = truck->truck_id;
        card.truckPaint = truck->paint;
        card.truckPlate = truck->plate;
    }
    return card;
}

} // namespace

employeeCard employeeCard::of(const Drivers& driver)
{
    employeeCard card = describe(driver, driver.truck);
    card.experience = format::fixed(units::distance(driver.km), 0) + " " + labels::dUnit;
    card.fragile = driver.fragile_license == 1;
    card.danger = driver.danger_license == 1;
    card.oversized = driver.oversized_license == 1;
    return card;
}

employeeCard employeeCard::of(const Mechanics& mechanic)
{
    // A mechanic's record keeps the truck of the last job after it has ended.
    employeeCard card = describe(mechanic, busy::is(mechanic) ? mechanic.truck : 0);
    card.experience = format::fixed(mechanic.hours, 0) + " " + labels::hours;
    return card;
}
