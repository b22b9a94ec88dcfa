/*
 * Shows the December doors and claims their gifts from the server. start() asks for the current
 * day and the time of the next one; each tick then renews the countdown and moves the day on
 * locally once that time is reached. A successful claim is applied to the user's shared state
 * according to the reward's name, and the door is then remembered as opened. A refusal with the
 * missed-day code leads to a dialog that can send the same claim again with force set.
 */
#include "rewards/calendar/decembercalendar.h"

#include "core/global.h"
#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/rewards.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "platform/audio.h"

namespace {

constexpr int doors = 25;
// Doors before the last use day % 7, so day 8 gets picture 1 and day 14 picture 0. The last door
// gets picture 7, which no remainder can produce.
constexpr int covers = 7;
constexpr int missedDayFee = 15;
// The refusal code that doClaimDay() answers with a dialog instead of treating the claim as over.
constexpr char missedDay[] = "5";

// The truck and the drivers are read from the reply before the first of them is added. The drivers
// sit under driver1, driver2 and so on, up to driverCount.
void special(const Reply& reply, int driverCount)
{
    const auto truck = UserTruck::storeTruck(reply, "data.value.truck");
    QList<Drivers> drivers;
    for (int number = 1; number <= driverCount; ++number)
        drivers.append(Drivers::storeDriver(reply, QString("data.value.driver%1").arg(number)));

    rewards::add(truck);
    for (const auto& driver : drivers)
        rewards::add(driver);
    rewards::restDrivers();
    rewards::moveTrucksForward();
    // Only trucks with a route destination above 0 are filled up here; the others keep their fuel.
    for (auto& own : User::trucks) {
        if (own.route_destination > 0)
            own.fuel_left = float(own.tank);
    }
    UI::updateClocks(UI::mostClocks);
}

void applyGift(const Reply& reply)
{
    const QString reward = reply.text("data.reward");
    // Read on demand, because data.value is a number for some rewards but holds members for
    // others, such as newExp or truck. A reward name not listed below changes nothing.
    const auto value = [&] { return reply.whole("data.value"); };
    if (reward == "money")
        rewards::addMoney(value());
    else if (reward == "krz")
        rewards::addKrz(value());
    else if (reward == "driverspremium")
        User::me.premium_drivers = value();
    else if (reward == "speedpremium")
        User::me.premium_speed = value();
    else if (reward == "tablepremium")
        User::me.premium_table = value();
    else if (reward == "restoredrivers")
        rewards::restDrivers();
    else if (reward == "clocks")
        UI::updateClocks(UI::mostClocks);
    else if (reward == "jumpdistance")
        rewards::moveTrucksForward();
    else if (reward == "levelXP")
        reply.at("data.value.newExp").readInto(User::me, {"current_score", "level", "next_level", "total_score"});
    else if (reward == "fuel")
        rewards::refuelTrucks();
    else if (reward == "truck")
        rewards::addTruck(reply, "data.value");
    else if (reward == "special1" || reward == "special2")
        special(reply, reward == "special2" ? 2 : 1);
}

} // namespace

void decemberCalendar::start()
{
    connect(&User::events(), &SessionEvents::ticked, this, &decemberCalendar::checkRemainingTime);
    getDay();
}

void decemberCalendar::draw()
{
    days.show(std::views::iota(1, doors + 1), [this](int day) {
        const QString name = QString::number(day);
        // The december text has one character per door, starting with door 1 at index 0: "101"
        // means that doors 1 and 3 are open. Beyond its end mid() gives an empty text, which
        // counts as closed.
        return calendarDay{.day = day,
                           .name = name,
                           .cover = QString("rewards/doors/%1").arg(day == doors ? covers : day % covers),
                           .opened = claimed_.contains(day) || User::me.december.mid(day - 1, 1) == "1",
                           .current = name == currentDay_};
    });
}

void decemberCalendar::getDay()
{
    GLOBAL::online("custom/decemberCalendar.php", ENV::URL_LOGISTICS, {}, "getDay")
        .loads(query_)
        .then(this, [this](const Reply& reply) {
            nextDay = reply.whole("data.next_day");
            currentDay_ = reply.text("data.day");
            checkRemainingTime();
        });
}

void decemberCalendar::checkRemainingTime()
{
    // Ticks may arrive before the first reply, when there is nothing to count down to.
    if (!nextDay)
        return;
    remainingTime_ = format::countdown(*nextDay);
    // One day is added per call, so a clock that is several days behind catches up over as many
    // calls.
    if (*nextDay <= GLOBAL::server_time) {
        *nextDay += 86400;
        bool isNumber = false;
        // Day "7" becomes "8". A day text that is not a number is cleared, and then no door is
        // current.
        const qint64 day = currentDay_.toInt(&isNumber);
        currentDay_ = isNumber ? QString::number(day + 1) : QString();
    }
    refresh();
}

void decemberCalendar::doClaimDay(int day, bool force)
{
    // The handlers run on shared state first and are not given this screen; only the one that
    // fills claimed_ and the failure handler are.
    GLOBAL::online("claimDecemberCalendar", ENV::URL_LOGISTICS, {{"day", day}, {"force", force}}, "doClaimDay")
        .modal()
        .announce()
        .expects(missedDay)
        .then(applyGift)
        .then([force](const Reply& reply) {
            // The fee is taken off locally, and only after a forced claim has succeeded.
            if (force)
                User::me.diamonds -= missedDayFee;
            User::me.december = reply.text("data.december");
            platform::audio::play("prize");
            UI::updateHeader();
        })
        .then(this, [this, day](const Reply&) { claimed_.insert(day); })
        .failed(this, [this, day](const Reply& reply) {
            if (reply.refusal() && reply.code() == missedDay)
                messages::printDialogPopup(whileAlive(this, [this, day] { forceClaimDay(day); }), {}, reply.message(),
                                           "OK");
        });
}
