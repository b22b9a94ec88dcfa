/*
 * Drives a button that counts down to the next daily prize and opens the wheel panel once the
 * server clock reaches that time. Text and state are worked out from the session's user at each
 * read and nothing is cached, so the screen redraws every second.
 */
#include "rewards/dailyreward.h"

#include "core/global.h"
#include "core/screens/panels.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {
constexpr char wheelPanel[] = "Rewards/WheelPanel";
}

void DailyReward::start()
{
    redrawEverySecond();
    // The wheel hides the header, which shows the prize arriving once it is back in sight.
    connect(&processState<Panels>(), &Panels::closed, this, [](const QString& layout) {
        if (layout == wheelPanel)
            UI::updateHeader();
    });
}

QString DailyReward::countdown() const
{
    const qint64 next = User::me.next_daily_prize;
    return next < GLOBAL::server_time ? labels::now.toUpper() : format::countdown(next);
}

bool DailyReward::due() const
{
    return GLOBAL::server_time >= User::me.next_daily_prize;
}

void DailyReward::openDailyReward()
{
    if (due())
        Panels::open(wheelPanel);
}
