/*
 * Lists the trucks due for repair or revision under two pairs of filters, and shows the details of
 * one, for which a full repair or a skip of its waiting time can be ordered. openTrucksTab() picks
 * the trucks and stores their ids and the reason for listing in listed_; draw() adds their live
 * state from the session, every second. A truck therefore keeps its row after work on it has
 * begun.
 */
#include "staff/workshop/service_trucks.h"

#include "core/screens/messages.h"
#include "core/session/busy.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

// The row comes in by value, so home, serviceNeeded and mention keep what openTrucksTab() stored.
// details() passes no row and leaves them blank.
workshopTruck describe(const UserTruck& truck, workshopTruck row = {})
{
    row.id = truck.id;
    row.name = truck.truck_name;
    row.nameAndYear = truck.truck_name.toUpper() + " (" + QString::number(truck.year) + ")";
    row.plate = truck.plate;
    row.model = truck.truck_id;
    row.paint = truck.paint;
    row.rating = truck.rating;
    row.busy = busy::is(truck);
    row.countdown = format::countdown(truck.blocked_finish);
    row.reason = busy::reason(truck);
    return row;
}

bool isAtHome(const UserTruck& truck)
{
    return truck.city == User::company.city_id && truck.route_destination == 0;
}

// Holds only the truck's id, so the dialog can call it without the screen. The player chooses no
// crew here; the reply names the mechanics to book.
void fullRepair(int id)
{
    GLOBAL::online("fullRepairTruck", ENV::URL_LOGISTICS, {{"truck_id", id}}, "fullRepair")
        .modal()
        .announce()
        .then(
            [id](const Reply& reply) { workshop::book(reply, id, workshop::idsIn(reply.text("data.mechanics"), ',')); })
        .then(workshop::pay);
}

} // namespace

void service_trucks::start()
{
    redrawEverySecond();
    openTrucksTab();
}

void service_trucks::openTrucksTab()
{
    // A truck with open repairs can only join the first list, even when its revision is near as
    // well, so no truck is listed twice.
    QList<UserTruck> repairs, revisions;
    for (const UserTruck& truck : std::as_const(User::trucks)) {
        // A truck that has just left home is in neither place, and passes only when both filters are on.
        const bool inPlace = filters_[Home] ? filters_[Away] || isAtHome(truck) : truck.city != User::company.city_id;
        if (inPlace && filters_[Repairs] && !truck.repairs.isEmpty())
            repairs.append(truck);
        if (inPlace && filters_[Revision] && truck.repairs.isEmpty() && workshop::isRevisionNear(truck))
            revisions.append(truck);
    }
    // The earliest next_control comes first, overdue trucks included; equal times keep the
    // session's order.
    std::ranges::stable_sort(revisions, {}, &UserTruck::next_control);

    listed_.clear();
    for (const UserTruck& truck : repairs + revisions) {
        workshopTruck& row = listed_.emplace_back();
        row.id = truck.id;
        row.home = isAtHome(truck);
        row.serviceNeeded = !truck.repairs.isEmpty();
        row.mention = row.serviceNeeded ? labels::service_needed : workshop::revisionDueText(truck);
    }
    rows.clear();
}

void service_trucks::draw()
{
    QList<workshopTruck> shown;
    // A truck that has left the session is skipped here, though its id stays in listed_.
    for (const workshopTruck& row : std::as_const(listed_))
        if (const UserTruck* truck = User::truck(row.id))
            shown.append(describe(*truck, row));
    rows.show(std::move(shown));

    const UserTruck* truck = User::truck(selected_);
    parts.show(workshop::partsOf(truck ? truck->revision : QString()));
}

workshopTruck service_trucks::details() const
{
    const UserTruck* truck = User::truck(selected_);
    return truck ? describe(*truck) : workshopTruck();
}

void service_trucks::applyChanges(int filter)
{
    // Flipping the lowest bit finds the partner: 0 pairs with 1, and 2 with 3. With Repairs on and
    // Revision off, a call with 2 changes nothing, since it would leave both off.
    const int partner = filter ^ 1;
    if (filters_[filter] && !filters_[partner])
        return;
    filters_[filter] = !filters_[filter];
    openTrucksTab();
    refresh();
}

void service_trucks::printTruckDetails(int id)
{
    selected_ = id;
    parts.clear();
    refresh();
}

void service_trucks::askFullRepair()
{
    // The id is captured when the question is asked, so a later change of selection does not
    // redirect the repair.
    messages::printDialogPopup([id = selected_] { fullRepair(id); }, labels::full_repair, labels::full_repair_title,
                               labels::ok);
}

void service_trucks::skipTimeAsk()
{
    if (const UserTruck* truck = User::truck(selected_))
        busy::askToSkip(busy::skipPrice(*truck), whileAlive(this, [this, id = selected_] { skipTimeProceed(id); }));
}

void service_trucks::skipTimeProceed(int id)
{
    GLOBAL::online("skipTruckTime", ENV::URL_LOGISTICS, {{"truck_id", id}}, busy::skipBlock)
        .busy(skipping_)
        .then([id](const Reply& reply) {
            // The truck is looked up again, as it may have left the session while the request ran.
            if (UserTruck* truck = User::truck(id))
                truck->blocked_finish = 0;
            // This list is separated by bars, unlike the comma-separated one of a full repair.
            // Each mechanic on it loses the block together with its truck and reason.
            for (const int freed : workshop::idsIn(reply.text("data.other_mechanics"), '|')) {
                if (Mechanics* mechanic = User::mechanic(freed)) {
                    mechanic->blocked_finish = mechanic->truck = mechanic->other_mechanics_blocked = 0;
                    mechanic->blocked_reason.clear();
                }
            }
            // The charge is the amount the reply names, not the price shown in the question.
            User::me.diamonds -= reply.whole("data.diamonds_used");
            UI::updateHeader();
        });
}
