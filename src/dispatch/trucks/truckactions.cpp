/*
 * Carries out the buttons of a single truck's row. Callbacks capture the truck's id instead of
 * reading truck_ later, as the row may stand for another truck by the time a popup or a reply
 * comes back. Loading and routing first ask mayLeave, which puts the repair popup in their place
 * when the maintenance has expired. Reversing, switching drivers and returning home share their
 * record changes with the premium table through orders, using a list of one id.
 */
#include "dispatch/trucks/truckactions.h"

#include "core/entries.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/text/labels.h"
#include "dispatch/jobs/transportslist.h"
#include "dispatch/maps/worldmap.h"
#include "dispatch/trucks/orders.h"
#include "dispatch/trucks/truckstate.h"
#include "dispatch/trucks/unload.h"

namespace {

void emergencyRepair(int id)
{
    GLOBAL::online("emergencyRepairTruck", ENV::URL_LOGISTICS, {{"truck_id", id}}, "emergencyRepair")
        .modal()
        .announce()
        .then([id](const Reply& reply) {
            const qint64 price = reply.whole("data.price");
            if (auto* truck = User::truck(id)) {
                reply.at("data").readInto(*truck, {"blocked_finish", "blocked_reason", "revision", "next_control"});
                // viewOf takes an empty `damaged` for an undamaged truck, so a row on the road
                // stops offering the repair.
                truck->repairs = truck->damaged = QString();
            }
            // The price is deducted even when the truck has left the fleet in the meantime.
            User::company.money -= price;
            UI::updateHeader();
        })
        .failed([](const Reply& reply) {
            // The repair was paid for, but its reply could not be read: the row must not go on offering it.
            if (reply.status() == "success")
                emit entries().startUpdate();
        });
}

void doChangeDrivingStyle(int id, int styleID)
{
    GLOBAL::online("custom/drivingStyle.php", ENV::URL_LOGISTICS, {{"trucks", id}, {"driving_style", styleID}},
                   "doChangeDrivingStyle")
        .modal()
        .then([id](const Reply& reply) {
            // Caught here so that the tutorial check below still runs. The truck then keeps its
            // old style.
            try {
                orders::setDrivingStyle({id}, reply.integer("data.driving_style"));
            } catch (const Unreadable&) {
                qCritical().noquote() << "Manual DEBUG - driving style not int - " + reply.text("data");
            }
            emit entries().tutorialCheck("eachOwnDispatcher.doChangeDrivingStyleWait");
        });
}

void skipTimeProceed(int id)
{
    GLOBAL::online("skipTruckTime", ENV::URL_LOGISTICS, {{"truck_id", id}}, busy::skipBlock)
        .then([id](const Reply& reply) {
            if (auto* truck = User::truck(id))
                truck->blocked_finish = 0;
            // The cost comes from the reply, not from the price quoted in the question, so the
            // balance follows what the server charged.
            User::me.diamonds -= reply.whole("data.diamonds_used");
            UI::updateHeader();
        });
}

} // namespace

void eachOwnDispatcher::askForEmergencyRepair()
{
    const auto* truck = User::truck(truck_);
    if (!truck)
        return;
    // Only the wording depends on this; both popups order the same repair.
    const bool expired = truckstate::maintenanceExpired(*truck);
    messages::printDialogPopup([id = truck_] { emergencyRepair(id); },
                               expired ? labels::expired_revision_title : labels::emergency_service_title,
                               expired ? labels::expired_revision_info : labels::emergency_service_info, labels::ok);
}

void eachOwnDispatcher::changeDrivingStyle(int styleID)
{
    orders::checkFuel({truck_}, styleID, [id = truck_, styleID] { doChangeDrivingStyle(id, styleID); });
}

// Unlike the version in eachOwnDispatcher, this one lets an unreadable style leave the callback as
// an exception.
void eachPremiumDispatcher::changeDrivingStyle(int styleID)
{
    GLOBAL::online("custom/drivingStyle.php", ENV::URL_LOGISTICS, {{"trucks", truck_}, {"driving_style", styleID}},
                   "changeDrivingStyle")
        .modal()
        .then(
            [id = truck_](const Reply& reply) { orders::setDrivingStyle({id}, reply.integer("data.driving_style")); });
}

void eachOwnDispatcher::askForReverseRoute()
{
    messages::printDialogPopup([id = truck_] { orders::reverseRoute({id}); }, labels::ask_return_route_title,
                               labels::ask_return_route_info, labels::ok);
}

void eachOwnDispatcher::switchDrivers()
{
    if (const auto* truck = User::truck(truck_); !truck || truck->driver2 == 0)
        return;
    GLOBAL::online("custom/switchDrivers.php", ENV::URL_LOGISTICS, {{"trucks", truck_}}, "switchDrivers")
        .modal()
        .then([id = truck_, reports = reportsToTutorial()](const Reply&) {
            orders::switchDriver({id});
            if (reports)
                emit entries().tutorialCheck("eachOwnDispatcher.switchDriversWait");
        });
}

void eachOwnDispatcher::askReturnToHome()
{
    orders::askReturnToHome({truck_});
}

void eachOwnDispatcher::skipTimeAsk()
{
    if (const auto* truck = User::truck(truck_))
        busy::askToSkip(busy::skipPrice(*truck), [id = truck_] { skipTimeProceed(id); });
}

// A truck without a record also gives false, but no popup follows, because askForEmergencyRepair
// returns early.
bool eachOwnDispatcher::mayLeave()
{
    const auto* truck = User::truck(truck_);
    if (truck && !truckstate::maintenanceExpired(*truck))
        return true;
    askForEmergencyRepair();
    return false;
}

void eachOwnDispatcher::clickLoad()
{
    if (!mayLeave())
        return;
    if (reportsToTutorial())
        emit entries().tutorialCheck("eachOwnDispatcher.clickLoad");
    transports_list::printTransports({truck_});
}

void eachOwnDispatcher::clickUnload()
{
    // mayLeave is not asked here, so expired maintenance does not hold up unloading.
    unload::showUnloadPanel(truck_);
}

void eachOwnDispatcher::clickRoute()
{
    // mayLeave has just found the record, so the lookup needs no null test.
    if (mayLeave())
        WorldMap::openMap(User::truck(truck_)->city, {truck_});
}
