#pragma once

#include "core/global.h"
#include "core/records/fleet.h"

/// The times for which the server blocks a truck, a trailer or a member of staff, and buying them off.
namespace busy {

/// Every skip posts under this name, so that only one is ever pending.
inline constexpr char skipBlock[] = "skipTimeProceedWait";

template <class Record>
bool is(const Record& record)
{
    return GLOBAL::server_time < record.blocked_finish;
}

/// Why a truck is busy, without the price factor that its reason may carry.
QString reason(const UserTruck& truck);

/// The KRZ that skipping should cost: the hourly rate for every started hour. The server has the last word.
qint64 skipPrice(qint64 finish);
qint64 skipPrice(const UserTruck& truck);
qint64 skipPrice(const Mechanics& mechanic);

/// Asks whether the player wants to pay `price`.
void askToSkip(qint64 price, std::function<void()> skipTimeProceed);

} // namespace busy
