/*
 * Keeps the server clock and builds the requests to the servers. start() sets two timers going:
 * one moves server_time on by a second and tells listeners through ticked(), the other empties the
 * block names. setTime() puts the clock right from a text, and between such corrections it counts
 * on by itself. The three named counters differ only in their path and share getCounter(). The
 * remaining functions turn times into texts and dates, and dates into times.
 */
#include "core/global.h"

#include "core/requests/blocks.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "platform/preferences.h"

#include <QCryptographicHash>
#include <QDateTime>

Time::Time(qint64 h, qint64 m, qint64 s) : hours(GLOBAL::zero(h)), minutes(GLOBAL::zero(m)), seconds(GLOBAL::zero(s)) {}

namespace GLOBAL {

qint64 server_time = 0;

void start()
{
    struct Timers {
        platform::Timer blocks;
        platform::Timer clock;
    };
    // Kept in the process state, as local timers would end with this function.
    auto& timers = processState<Timers>();
    timers.blocks.every(5s, cleanBlockOnline);
    timers.clock.every(1s, runClock);
}

Request online(const QString& file, const QString& server, Form form, const QString& block)
{
    return {server + "/" + file, std::move(form), block};
}

void removeOnlineBlock(const QString& block)
{
    processState<Blocks>().remove(block);
}

void cleanBlockOnline()
{
    processState<Blocks>().clear();
}

void getCounter(const QString& file, const QString& server, const QObject* context, const CounterHandler& done)
{
    online(file, server)
        .bare()
        .once()
        .silent()
        .then(context, [done](const Reply& reply) { done(reply.body.trimmed().toLongLong()); })
        .failed(context, [done](const Reply&) { done(0); });
}

void getNotificationsNr(const QObject* context, const CounterHandler& done)
{
    getCounter("notif/user" + QString::number(User::me.RUNNING_ID), ENV::URL_MSG, context, done);
}

void getPMsNr(const QObject* context, const CounterHandler& done)
{
    getCounter("prvMsgs/user" + QString::number(User::me.RUNNING_ID), ENV::URL_MSG, context, done);
}

void getLastChatID(const QObject* context, const CounterHandler& done)
{
    getCounter("chat/chat" + QString::number(chatChannel()), ENV::URL_MSG, context, done);
}

int chatChannel()
{
    // In region "ro" the channel is fixed at 0 and the stored choice is not looked at.
    return ENV::region() == "ro" ? 0 : platform::preferences::getInt("chatChannel");
}

QString md5(const QString& strToEncrypt)
{
    return QString::fromLatin1(QCryptographicHash::hash(strToEncrypt.toUtf8(), QCryptographicHash::Md5).toHex());
}

qint64 runClock()
{
    // Counted up before the signal, so that listeners already see the new second.
    ++server_time;
    emit User::events().ticked();
    return server_time;
}

void setTime(const QString& time)
{
    try {
        server_time = parseWhole(time, "time");
    } catch (const Unreadable&) {
        // The clock counts on from where it was.
    }
}

qint64 getTime()
{
    return server_time;
}

Time intToTime(qint64 workingFinish)
{
    const qint64 left = std::max<qint64>(0, workingFinish - server_time);
    // With 3725 seconds left this gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, shown as
    // "01:02:05".
    return {left / 3600, left % 3600 / 60, left % 60};
}

QString getTimeFormat(const Time& time)
{
    return time.hours + ":" + time.minutes + ":" + time.seconds;
}

QString zero(qint64 nr)
{
    return (nr > 9 ? "" : "0") + QString::number(nr);
}

QDateTime toDate(qint64 unixTimeStamp)
{
    return QDateTime::fromSecsSinceEpoch(unixTimeStamp);
}

qint64 timestamp(const QString& date)
{
    // The first ten characters are the day and the eight from position 11 the time; the character
    // between them is not checked. The date is read as UTC and then shifted: with a GMT_CORRECTION
    // of 7200, "1970-01-02 00:00:00" becomes 86400 - 7200 = 79200.
    const auto day = QDate::fromString(date.left(10), "yyyy-MM-dd");
    const auto time = QTime::fromString(date.mid(11, 8), "hh:mm:ss");
    return day.isValid() && time.isValid() ? QDateTime(day, time, Qt::UTC).toSecsSinceEpoch() - ENV::GMT_CORRECTION : 0;
}

} // namespace GLOBAL
