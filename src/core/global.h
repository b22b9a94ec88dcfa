#pragma once

#include "core/requests/request.h"
#include "platform/http.h"

class QDateTime;

/// A span as two-digit texts. Hours do not wrap at 24.
struct Time {
    Time(qint64 h, qint64 m, qint64 s);

    QString hours;
    QString minutes;
    QString seconds;
};

/// The road to the servers, and the server clock.
namespace GLOBAL {

inline constexpr const char* HTTPERROR = platform::droppedConnection;
inline constexpr int HTTPERRORTRIES = 10;

/// Starts the clock, and the clearing of the block names every five seconds.
void start();

/// Posts `form` and the session fields to `server`/`file`. While a pending block name contains `block`, the call is
/// refused as a duplicate.
Request online(const QString& file, const QString& server, Form form = {}, const QString& block = {});
void removeOnlineBlock(const QString& block);
void cleanBlockOnline();

/// The message server's counters. `done` gets 0 when the request fails or its reply is no number.
using CounterHandler = std::function<void(qint64)>;
void getCounter(const QString& file, const QString& server, const QObject* context, const CounterHandler& done);
void getNotificationsNr(const QObject* context, const CounterHandler& done);
void getPMsNr(const QObject* context, const CounterHandler& done);
void getLastChatID(const QObject* context, const CounterHandler& done);
/// The public chat channel.
int chatChannel();

QString md5(const QString& strToEncrypt);

/// The server's unix time. Every countdown compares with this, never with the device's clock.
extern qint64 server_time;

qint64 runClock();
/// A text that is no number leaves the clock as it is.
void setTime(const QString& time);
qint64 getTime();

/// The time left until `workingFinish`; zero once it has passed.
Time intToTime(qint64 workingFinish);
/// "hh:mm:ss"
QString getTimeFormat(const Time& time);
QString zero(qint64 nr);
/// In the device's time zone.
QDateTime toDate(qint64 unixTimeStamp);
/// A server date, "YYYY-MM-DD hh:mm:ss", as unix time; 0 when it is no such date.
qint64 timestamp(const QString& date);

} // namespace GLOBAL
