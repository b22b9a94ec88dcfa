/*
 * Works out what ending a block early costs and asks the player for consent. The time left gives a
 * base price, which the overloads for trucks and mechanics multiply. askToSkip() only hands the
 * callback to a dialog, so it returns before the player has answered.
 */
#include "core/session/busy.h"

#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace busy {

QString reason(const UserTruck& truck)
{
    return truck.blocked_reason.section('|', 0, 0);
}

qint64 skipPrice(qint64 finish)
{
    const qint64 left = std::max<qint64>(0, finish - GLOBAL::server_time);
    // Rounds up to whole hours: 1 second left counts as 1 hour, 3601 as 2, and 0 as none.
    return ENV::DIAMONDS_PER_HOUR * ((left + 3599) / 3600);
}

qint64 skipPrice(const UserTruck& truck)
{
    const auto parts = truck.blocked_reason.split('|');
    bool hasFactor = false;
    // A reason like "Repair|3" triples the price. Without exactly one "|", or with no whole number
    // after it, the factor is 1.
    const int factor = parts.size() == 2 ? parts[1].toInt(&hasFactor) : 0;
    return format::toWhole(double(skipPrice(truck.blocked_finish)) * (hasFactor ? factor : 1));
}

qint64 skipPrice(const Mechanics& mechanic)
{
    // A count of 0 still charges the base price once.
    return format::toWhole(double(skipPrice(mechanic.blocked_finish)) * std::max(1, mechanic.other_mechanics_blocked));
}

void askToSkip(qint64 price, std::function<void()> skipTimeProceed)
{
    messages::askToSpendKrz(std::move(skipTimeProceed), labels::are_you_hurry,
                            QString(labels::pay_diamonds_speed_up_ask).replace("%krz%", QString::number(price)));
}

} // namespace busy
