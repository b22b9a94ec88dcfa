/*
 * Serves a row of the driver picker: it shows one driver's figures, puts the driver into a truck
 * and offers to end a wait early. The driver is looked up by id each time, so one who is gone
 * gives empty texts and no change. After an assignment the records are updated first, then
 * assigned is emitted, and the tutorial is told last.
 */
#include "fleet/garage/eachselectdriver.h"

#include "core/entries.h"
#include "core/session/busy.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "fleet/replies.h"

crewView eachSelectDriver::driver() const
{
    return figures::crew(User::driver(driverId));
}

QString eachSelectDriver::km() const
{
    const auto* record = User::driver(driverId);
    return record ? figures::distance(record->km) : QString();
}

QString eachSelectDriver::timeRemaining() const
{
    const auto* record = User::driver(driverId);
    return record && busy::is(*record) ? format::countdown(record->blocked_finish) : QString();
}

void eachSelectDriver::clickAssign()
{
    // The handler that updates the records holds copies of both ids and does not need the row.
    GLOBAL::online("addNewDriver", ENV::URL_LOGISTICS, {{"truck_id", truck_id}, {"driver_id", driverId}},
                   "clickAssignWait")
        .announce()
        .then([id = driverId, truck = truck_id](const Reply& reply) {
            // The link is kept on both sides: the truck's seats come from the reply, the driver's
            // truck is set below.
            replies::takeSeats(truck, reply);
            if (auto* record = User::driver(id))
                record->truck = truck;
        })
        .then(this, [this](const Reply&) { emit assigned(); })
        .then([](const Reply&) { checkTutorial(); });
}

void eachSelectDriver::checkTutorial()
{
    emit entries().tutorialCheck("eachSelectDriver.checkTutorial");
}

void eachSelectDriver::skipTimeAsk()
{
    // The callback holds only the id and calls a static method, so it does not depend on the row
    // still being there when the player answers.
    if (const auto* record = User::driver(driverId))
        busy::askToSkip(busy::skipPrice(record->blocked_finish), [id = driverId] { skipTimeProceed(id); });
}

void eachSelectDriver::skipTimeProceed(int id)
{
    GLOBAL::online("skipDriverTime", ENV::URL_LOGISTICS, {{"driver_id", id}}, busy::skipBlock)
        .then([id](const Reply&) {
            if (auto* record = User::driver(id))
                record->blocked_finish = 0;
        })
        .then(replies::spendKrz);
}
