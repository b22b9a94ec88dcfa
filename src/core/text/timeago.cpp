/*
 * Turns the age of a moment, in seconds against the server clock, into words. logEntry() and
 * notification() give an empty text where no time should show, message() wraps its words in a
 * label, and inWords() picks the unit.
 */
#include "core/text/timeago.h"

#include "core/global.h"
#include "core/text/labels.h"

namespace timeAgo {
namespace {

constexpr qint64 day = 86400;
/// The servers mark an entry that has no date with a time this early.
constexpr qint64 earliestDate = 1000000;

QString inWords(qint64 seconds, const QString& minutesWord)
{
    // Minutes end at 59, not 60: 3539 seconds give 58 minutes, 3540 give one hour. Divisions round
    // down, so 7199 is still one hour and 7200 gives 2.
    if (seconds < 3540)
        return QString::number(seconds / 60) + " " + minutesWord;
    if (seconds < 7200)
        return labels::one_hour;
    if (seconds < day)
        return QString::number(seconds / 3600) + " " + labels::hours;
    return seconds < 2 * day ? labels::one_day : QString::number(seconds / day) + " " + labels::days;
}

} // namespace

QString message(qint64 moment)
{
    const qint64 seconds = GLOBAL::server_time - moment;
    // A moment ahead of the server clock has a negative age, which also falls under 80 and reads
    // as one minute.
    return QString(labels::ago_time)
        .replace("%time%", seconds < 80 ? labels::one_minute : inWords(seconds, labels::minutes));
}

QString logEntry(qint64 moment)
{
    return moment < earliestDate ? QString() : inWords(GLOBAL::server_time - moment, labels::min);
}

QString notification(qint64 moment)
{
    return GLOBAL::server_time - moment < 2 * day ? logEntry(moment) : QString();
}

} // namespace timeAgo
