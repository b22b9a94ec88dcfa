/*
 * Offers clock points for KRZ, either one or as many as fill the clock to its maximum. Both offers
 * and the larger purchase derive from missing(), so they follow the user's current points. A
 * header change redraws them, and a fill reported through entries() closes the panel.
 */
#include "rewards/premium/clockpointspanel.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/header/headerui.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/labels.h"

namespace {

constexpr int krzPerClock = 10;

int missing()
{
    return UI::mostClocks - User::me.clock;
}

clockOffer offer(bool open, int clocks, const QString& unit)
{
    if (!open)
        return {false, "- - " + labels::clock, "- -"};
    return {true, QString::number(clocks) + " " + unit, QString::number(qint64(clocks) * krzPerClock)};
}

} // namespace

void ClockPointsPanel::start()
{
    connect(&processState<HeaderUI>(), &HeaderUI::changed, this, &Screen::refresh);
    connect(&entries(), &Entries::clockPointsFilled, this, &Screen::closeRequested);
}

clockOffer ClockPointsPanel::one() const
{
    return offer(missing() >= 1, 1, labels::clock);
}

clockOffer ClockPointsPanel::many() const
{
    // With 4 missing this offers 4 for 40; with 1 missing it is closed, since one() already covers
    // that.
    return offer(missing() >= 2, missing(), labels::clocks);
}

int ClockPointsPanel::points() const
{
    return User::me.clock;
}

QString ClockPointsPanel::nextClockAfter() const
{
    if (missing() <= 0)
        return labels::full_of_clock_points;
    const int seconds = HeaderUI::nextClockPoint();
    // 125 seconds are split into 2 minutes and 5 seconds.
    return labels::next_clock_point_afer + " " + GLOBAL::zero(seconds / 60) + ":" + GLOBAL::zero(seconds % 60);
}

void ClockPointsPanel::buyOneClock()
{
    HeaderUI::buyClockPoints(1);
}

void ClockPointsPanel::buyManyClocks()
{
    HeaderUI::buyClockPoints(missing());
}
