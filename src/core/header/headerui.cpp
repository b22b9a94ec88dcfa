/*
 * Keeps the header's figures current: changes of money and diamonds, the countdown to the next
 * clock point and three polled counters. start() sets the countdown going. The first
 * updateHeader() that finds a logged-in player with a company location starts the polling, and
 * later calls show differences and notice a new level. A counter's awaited flag is set when its
 * request goes out and cleared by the answer, so a slow server does not gather several requests
 * for one counter.
 */
#include "core/header/headerui.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"

#include <QDateTime>

namespace {

constexpr int secondsPerHour = 3600;
/// The tutorial has the player buy a truck, a trailer and two drivers.
constexpr qint64 tutorialBudget = 50000;

} // namespace

int HeaderUI::nextClockPoint()
{
    return processState<HeaderUI>().nextClockPoint_;
}

int HeaderUI::pointsPerHour()
{
    // On a speed server a single hour is worth the full store of clocks.
    return ENV::SPEED_SERVER ? UI::mostClocks : 1;
}

void HeaderUI::buyClockPoints(int clocks)
{
    GLOBAL::online("buyClockPoints", ENV::URL_LOGISTICS, {{"clocks", clocks}}, "buyClockPointsWait")
        .modal()
        .then([](const Reply& reply) {
            // What is booked comes from the reply and not from the number asked for.
            const int bought = reply.integer("data.clocks");
            User::me.diamonds -= reply.whole("data.diamonds_used");
            UI::addClocks(bought);
        });
}

void HeaderUI::start()
{
    refreshClockTimer();
    clockTimer_.every(1s, [this] { analyzeNextPoint(); });
    emit changed();
}

void HeaderUI::updateHeader()
{
    if (!User::loggedIn || User::company.location.isEmpty())
        return;

    // An unset levelBefore marks the first pass. That pass starts the polling, and the level the
    // player already had is not taken for a level-up.
    const auto levelBefore = std::exchange(oldLevel, User::me.level);
    showChange(tooltipMoney, User::company.money);
    showChange(tooltipDiamonds, User::me.diamonds);
    emit changed();

    if (!levelBefore) {
        messagesNr.timer.every(100ms, 20s, [this] { checkNewPMs(); });
        notificationsNr.timer.every(250ms, 18s, [this] { checkNewNotifications(); });
        onlineNr.timer.every(1s, 70s, [this] { checkOnlineUsers(); });
    } else if (levelBefore != oldLevel) {
        emit entries().openLevelUp();
    }
    emit entries().firstSetChat();
    emit refreshed();
    if (User::me.tutorial == 0 && !User::company.company_name.isEmpty() && User::company.money > tutorialBudget)
        emit entries().getTutorial(0);
}

void HeaderUI::showChange(Tooltip& tooltip, qint64 amount)
{
    // The first amount has nothing to be compared with and gives a difference of 0, so the opening
    // balance is not shown as a gain. Going from 5000 to 4200 gives -800.
    const qint64 difference = amount - std::exchange(tooltip.old, amount).value_or(amount);
    if (difference == 0)
        return;
    tooltip.difference = difference;
    tooltip.timer.once(2s, [this] { emit changed(); });
}

void HeaderUI::refreshClockTimer()
{
    // Seconds to the next full hour: at 14:20:30 it is 3600 - 1200 - 30 = 2370. On the hour itself
    // it is 3600 and not 0, so the countdown always starts above zero.
    const QTime time = GLOBAL::toDate(GLOBAL::server_time).time();
    nextClockPoint_ = secondsPerHour - 60 * time.minute() - time.second();
}

void HeaderUI::analyzeNextPoint()
{
    // With the store of clocks full, the hour starts again but no point is added.
    if (--nextClockPoint_ == 0) {
        nextClockPoint_ = secondsPerHour;
        if (User::me.clock < UI::mostClocks)
            UI::addClocks(pointsPerHour());
    }
    emit changed();
}

std::function<void(qint64)> HeaderUI::receiver(Counter& counter)
{
    // The flag is set as the handler is made, so the request must follow at once. getCounter()
    // calls the handler with 0 on failure too, which frees the counter for the next poll. The
    // handler keeps a reference, so the counter must outlive the request.
    counter.awaited = true;
    return [this, &counter](qint64 value) {
        counter.awaited = false;
        counter.value = std::max<qint64>(value, 0);
        emit changed();
    };
}

void HeaderUI::checkNewPMs()
{
    if (!messagesNr.awaited)
        GLOBAL::getPMsNr(this, receiver(messagesNr));
}

void HeaderUI::checkNewNotifications()
{
    if (notificationsNr.awaited)
        return;
    GLOBAL::getNotificationsNr(this, [store = receiver(notificationsNr)](qint64 unread) {
        store(unread);
        // A notification usually means that something has happened to a truck.
        if (unread > 0)
            emit entries().startUpdate();
    });
}

void HeaderUI::checkOnlineUsers()
{
    if (!onlineNr.awaited)
        GLOBAL::getCounter("custom/getOnlinePlayers.php", ENV::URL_LOGISTICS, this, receiver(onlineNr));
}

void HeaderUI::hidePmAlert()
{
    // Clears only the number shown here; the next poll brings back the server's count. The same
    // holds for hideNotifAlert().
    messagesNr.value = 0;
    emit changed();
}

void HeaderUI::hideNotifAlert()
{
    notificationsNr.value = 0;
    emit changed();
}
