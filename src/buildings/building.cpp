/*
 * Sends the building requests to the server and writes the replies into the records held by User.
 * An upgrade only notes the coming level and its finish time; checkWaitingTime() later turns them
 * into the actual level and announces it. Investing and upgrading share one block, so a call to
 * either is dropped while a request of the two is pending. Skipping time does not use it.
 */
#include "buildings/building.h"

#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/labels.h"

building::building()
{
    // With each tick a finished build is noticed, even when no building window is open.
    connect(&User::events(), &SessionEvents::ticked, this, &building::checkWaitingTime);
}

void building::useClocks(int building_type, int location_id, int clocks)
{
    if (block)
        return;
    GLOBAL::online("useClockForBuilding", ENV::URL_LOGISTICS,
                   {{"building_type", building_type}, {"location_id", location_id}, {"clocks", clocks}},
                   "useClocksWait")
        .busy(block)
        .then([](const Reply& reply) { UI::updateClocks(reply.text("data.user_clocks")); })
        .then(this, [this, building_type](const Reply& reply) {
            addClocksCallback(building_type, reply.integer("data.building_clocks"));
        });
}

// The server's total replaces the points instead of being added to them. The record is looked up
// anew, since the reply comes later than the call.
void building::addClocksCallback(int building_type, int clocks)
{
    if (auto* record = User::buildingOf(building_type))
        record->current_points = clocks;
}

void building::upgradeBuilding(int building_type, int location_id)
{
    // The numbers are captured by value, because the player may answer after this method has
    // returned.
    messages::printDialogPopup([=, this] { upgradeBuildingDo(building_type, location_id); }, labels::upgrade,
                               labels::upgrade_ask, labels::upgrade);
}

void building::upgradeBuildingDo(int building_type, int location_id)
{
    // Tested after the dialog and not before it, since another request may have begun while the
    // question stood open.
    if (block)
        return;
    GLOBAL::online("upgradeBuilding", ENV::URL_LOGISTICS,
                   {{"building_type", building_type}, {"location_id", location_id}}, "upgradeBuildingDoWait")
        .busy(block)
        .announce()
        .then([](const Reply& reply) {
            // Worked out from the server's figures, not from the local balance: 5000 less a cost
            // of 1200 gives 3800, whatever was shown before.
            User::company.money = reply.whole("data.old_money") - reply.whole("data.cost");
            UI::updateHeader();
        })
        .then(this, [this, building_type](const Reply& reply) { upgradeBuildingCallback(building_type, reply); });
}

void building::upgradeBuildingCallback(int building_type, const Reply& reply)
{
    auto* record = User::buildingOf(building_type);
    if (!record)
        return;
    // The points are spent even if the rest cannot be read, and the same upgrade must not be offered again.
    record->current_points = 0;
    // The level itself is not among these fields; it stays as it was until checkWaitingTime()
    // raises it.
    reply.at("data.building").readInto(*record, {"working_level", "next_level_points", "working_finish"});
}

void building::skipBuildingTime(int building_type, int location_id)
{
    GLOBAL::online("skipBuildingTime", ENV::URL_LOGISTICS,
                   {{"building_type", building_type}, {"location_id", location_id}}, "skipBuildingTimeWait")
        .then([](const Reply& reply) {
            // Unlike the money after an upgrade, this is taken off the local count.
            User::me.diamonds -= reply.whole("data.diamonds_used");
            UI::updateHeader();
        })
        .then(this, [this, building_type](const Reply&) { skipTimeCallback(building_type); });
}

void building::skipTimeCallback(int building_type)
{
    // Zero lies before any real server time, so the check below grants a waiting level at once
    // instead of at the next tick.
    if (auto* record = User::buildingOf(building_type))
        record->working_finish = 0;
    checkWaitingTime();
}

void building::checkWaitingTime()
{
    for (auto& record : User::building) {
        // With level 2, working level 3 and finish 1000, the building still waits at server time
        // 1000 and rises at 1001. The levels are equal from then on, so each build is announced
        // once.
        if (record.level < record.working_level && record.working_finish < GLOBAL::server_time) {
            record.level = record.working_level;
            // The record already holds the new level here, so whoever reacts to either signal can
            // read it.
            User::changed();
            emit levelReached(record.building_type, record.level);
        }
    }
}
