/*
 * Lists the company's drivers or mechanics, fires one of them or pays to end a wait. `profession_`
 * knows which kind is meant and hands its records to generic lambdas, while overloads for the two
 * record types cover what differs. Both actions ask the player first, then the server, and change
 * the local records in its reply.
 */
#include "staff/employees/stafflist.h"

#include "core/screens/messages.h"
#include "core/session/busy.h"
#include "core/session/ui.h"
#include "core/text/labels.h"

namespace {

qint64 skipPriceOf(const Drivers& driver)
{
    return busy::skipPrice(driver.blocked_finish);
}

qint64 skipPriceOf(const Mechanics& mechanic)
{
    return busy::skipPrice(mechanic);
}

void release(Drivers& driver)
{
    driver.blocked_finish = 0;
}

/// A mechanic's job ends for the truck and for everybody who works on it.
void release(Mechanics& mechanic)
{
    // The mechanic lets go of the truck here, but its id is still needed to find the truck and the
    // colleagues.
    const int truckId = std::exchange(mechanic.truck, 0);
    mechanic.blocked_finish = 0;
    // Without a truck there is nobody else to free, and going on with 0 would match every mechanic
    // who has none.
    if (truckId <= 0)
        return;
    if (UserTruck* truck = User::truck(truckId))
        truck->blocked_finish = 0;
    for (Mechanics& colleague : User::mechanics) {
        if (colleague.truck == truckId) {
            colleague.truck = 0;
            colleague.blocked_finish = 0;
        }
    }
}

void emptySeatOf(int driverId)
{
    for (UserTruck& truck : User::trucks)
        for (int* seat : {&truck.driver1, &truck.driver2})
            if (*seat == driverId)
                *seat = 0;
}

} // namespace

void StaffList::draw()
{
    profession_.withStaff([this](const auto& staff) {
        rows.show(pageOf(staff), [](const auto& person) { return employeeCard::of(person); });
    });
}

employeeCard StaffList::details() const
{
    employeeCard card;
    // The card stays blank when the selected id matches nobody.
    profession_.withPerson(selected, [&](const auto& person) { card = employeeCard::of(person); });
    return card;
}

void StaffList::openTab()
{
    closeDetails();
    turnTo(0);
}

void StaffList::closeDetails()
{
    set_selected(0);
    emit detailsClosed();
}

void StaffList::fireAsk()
{
    // The id is taken now, so a change of selection while the popup is open cannot get somebody
    // else fired.
    messages::printDialogPopup(whileAlive(this, [this, id = selected] { fireProceed(id); }),
                               drivers() ? labels::fire_driver_title : labels::fire_mechanic_title,
                               drivers() ? labels::fire_driver_ask : labels::fire_mechanic_ask, labels::ok);
}

void StaffList::fireProceed(int id)
{
    // The first handler works without the screen, as the person must leave the staff and the seats
    // even if the screen is gone by then. `job` points to the Profession itself, not into the
    // screen. Only the second handler, which resets the view, is tied to `this`.
    GLOBAL::online(profession_.fireOperation, ENV::URL_LOGISTICS, {profession_.idField(id)}, "fireProceedWait")
        .busy(firing_)
        .announce()
        .then([job = &profession_, id](const Reply&) {
            job->withStaff([id](auto& staff) { staff.removeIf([id](const auto& person) { return person.id == id; }); });
            if (job->drives())
                emptySeatOf(id);
        })
        .then(this, [this](const Reply&) { openTab(); });
}

void StaffList::skipTimeAsk()
{
    profession_.withPerson(selected, [this](const auto& person) {
        busy::askToSkip(skipPriceOf(person), whileAlive(this, [this, id = person.id] { skipTimeProceed(id); }));
    });
}

void StaffList::skipTimeProceed(int id)
{
    GLOBAL::online(profession_.skipOperation, ENV::URL_LOGISTICS, {profession_.idField(id)}, busy::skipBlock)
        .busy(skipping_)
        .then([job = &profession_, id](const Reply& reply) {
            // Freed before the price is read, so that a wait that was paid for is never offered again.
            job->withPerson(id, [](auto& person) { release(person); });
            // The server's figure counts here, not the price that was shown in the question.
            User::me.diamonds -= reply.whole("data.diamonds_used");
            UI::updateHeader();
        });
}
