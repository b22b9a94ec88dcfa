/*
 * Fills the overview tab from the User and ENV data at each draw(), as two view records, look_ and
 * next_, and a list of statistics. configureLevels() decides whether the building is waiting,
 * finished or open to an upgrade, and only in the last case goes on to points, price, buttons and
 * requirement. The button methods hand their requests to processState<building>(). Drawing and
 * buttons share maxClockPoints, which setButtons() works out and addMoreClocks() later spends.
 */
#include "buildings/overview/buildingoverview.h"

#include "buildings/building.h"
#include "buildings/buildingkinds.h"
#include "core/entries.h"
#include "core/session/busy.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

QString levelCaption(int type)
{
    const auto* record = User::buildingOf(type);
    if (!record)
        return {};
    const auto caption = QString("%1: %2").arg(labels::level).arg(record->level);
    // Without its catalogue entry the number of levels is not known, and is better left out than shown as 0.
    const auto levels = ENV::buildingKind(type).upgrades.size();
    return levels > 0 ? caption + "/" + QString::number(levels) : caption;
}

// The countdown text and canSkip depend on the server clock, which moves without any record
// changing, hence the redraw each second.
void BuildingOverview::start()
{
    processState<building>().checkWaitingTime();
    redrawEverySecond();
}

void BuildingOverview::draw()
{
    // This is the row of the window table; ENV::buildingKind() below is the catalogue entry with
    // the upgrade steps.
    const auto& kind = buildingKind(type);
    look_ = {.name = *kind.name,
             .picture = kind.picture(),
             .introduction = kind.introduction ? labels::text(kind.introduction) : QString(),
             .level = User::buildingLevel(type),
             .levels = int(ENV::buildingKind(type).upgrades.size()),
             .levelText = levelCaption(type)};
    // Emptied first, so that no flag or warning of the previous draw survives. Without a company
    // record it stays empty.
    next_ = {};
    if (const auto* record = User::buildingOf(type))
        configureLevels(*record);
    statistics.show(stats_list(type, look_.level));
}

void BuildingOverview::configureLevels(const CompanyBuildings& record)
{
    look_.collecting = record.current_points > 0;
    next_.title = QString("%1: %2").arg(labels::next_level).arg(qint64(record.level) + 1);

    // A build holds until its level is taken over, a second after its countdown has reached zero.
    next_.canSkip = GLOBAL::server_time < record.working_finish;
    // The second test covers the time between the countdown's end and the takeover. With
    // working_finish and server_time both at 1000, canSkip is already false, but the building
    // still waits while working_level is above level.
    if (next_.canSkip || record.level < record.working_level) {
        next_.upgradeWaiting = true;
        next_.waitingTimeText = format::countdown(record.working_finish);
        return;
    }

    const auto steps = ENV::buildingKind(type).upgrades;
    // The step is found by its level number, not its position. With steps 1 to 5, a building at
    // level 5 finds no step 6 and is finished. An empty list says nothing about the top level, so
    // then none of the three states is set.
    const auto step = std::ranges::find(steps, qint64(record.level) + 1, &BuildingUpgradesLevels::level);
    if (step == steps.end()) {
        next_.upgradeFinished = !steps.isEmpty() && record.level >= steps.size();
        return;
    }

    next_.nextLevelDetails = true;
    next_.points = record.current_points;
    next_.needed = record.next_level_points;
    next_.clockPoints = QString("%1 / %2").arg(next_.points).arg(next_.needed);
    next_.upgradeCost = format::grouped(step->money);
    // 30 of 40 points give 100 / 40 * 30 = 75. A need of 0 shows 0 instead of dividing by it.
    const float percent = next_.needed > 0 ? 100.F / float(next_.needed) * float(next_.points) : 0;
    next_.percentProgress = QString::number(format::toWhole(format::roundEven(percent))) + " %";
    setButtons(record);
    getMandatoryBuilding(*step);
}

void BuildingOverview::setButtons(const CompanyBuildings& record)
{
    // With 80 points needed, 30 put in and 20 clocks owned, 50 are missing and maxClockPoints
    // becomes 20. More points than needed make the difference negative; the clamp turns that into
    // 0, so nothing can be added and the level is complete.
    const qint64 missing = qint64(record.next_level_points) - record.current_points;
    setMaxMoreClocks(int(std::clamp<qint64>(missing, 0, INT_MAX)));
    next_.canAdd = maxClockPoints > 0;
    next_.addMoreClocksText = maxClockPoints > 1 ? QString::number(maxClockPoints) : QString();
    next_.complete = missing <= 0;
}

void BuildingOverview::setMaxMoreClocks(int diff_clocks)
{
    maxClockPoints = std::min(diff_clocks, User::me.clock);
}

void BuildingOverview::getMandatoryBuilding(const BuildingUpgradesLevels& next_level)
{
    // Reads a text such as "3=>2" as level 2 of building type 3: the type stands before the first
    // "=", the level after the first ">".
    const int needed = next_level.mandatoryLevel.section('=', 0, 0).toInt();
    const int level = next_level.mandatoryLevel.section('>', 1, 1).toInt();
    if (User::buildingLevel(needed) < level) {
        next_.warning = QString(labels::upgrade_building_mandatory)
                            .replace("%building%", labels::building_array.value(needed))
                            .replace("%level%", QString::number(level));
    }
}

void BuildingOverview::addOneClock()
{
    putIn(1);
}

void BuildingOverview::addMoreClocks()
{
    putIn(maxClockPoints);
}

void BuildingOverview::putIn(int clocks)
{
    // clockButtons goes off as the points are sent and comes back after 1.1 seconds, by time alone
    // and not on an answer. This keeps quick repeated taps apart.
    processState<building>().useClocks(type, User::location.id, clocks);
    set_clockButtons(false);
    platform::after(1100ms, this, [this] { getBackClockButton(); });
}

void BuildingOverview::getBackClockButton()
{
    set_clockButtons(true);
}

void BuildingOverview::openBuyClockpoints()
{
    emit entries().openClockPoints();
}

void BuildingOverview::upgradeBuilding()
{
    processState<building>().upgradeBuilding(type, User::location.id);
}

void BuildingOverview::skipTimeAsk()
{
    // Copies the type instead of holding the screen, so the skip can still run if the screen has
    // closed before the player confirms. The location is read only when it runs.
    const auto skipTimeProceed = [type = type] { processState<building>().skipBuildingTime(type, User::location.id); };
    if (const auto* record = User::buildingOf(type))
        busy::askToSkip(busy::skipPrice(record->working_finish), skipTimeProceed);
}
