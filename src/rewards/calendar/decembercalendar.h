/*
 * Declares the calendar screen and the row that describes one door. The shown properties read
 * private fields that the day request, the ticks and the claims fill, and both kinds of claim end
 * in doClaimDay().
 */
#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

#include <QSet>

struct calendarDay {
    ROW(calendarDay)
    FIELD(int, day)
    FIELD(QString, name)
    FIELD(QString, cover)
    FIELD(bool, opened)
    FIELD(bool, current)
};

/// The advent calendar. The server keeps it and chooses the gifts.
class decemberCalendar : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(DecemberCalendar)

public:
    ROWS(calendarDay, days);
    STATE(bool, info)
    {};
    SHOWN(bool, calendarRoot)
    {
        return nextDay.has_value();
    }
    SHOWN(bool, calendarSpinner)
    {
        return bool(query_);
    }
    SHOWN(QString, currentDay)
    {
        return currentDay_;
    }
    SHOWN(QString, remainingTime)
    {
        return remainingTime_;
    }

    Q_INVOKABLE void toggleInfo() { set_info(!info); }
    Q_INVOKABLE void claimDay(int day) { doClaimDay(day, false); }

private:
    void start() override;
    void draw() override;
    void getDay();
    void checkRemainingTime();
    void forceClaimDay(int day) { doClaimDay(day, true); }
    void doClaimDay(int day, bool force);

    Pending query_;
    // Kept as text and compared with a door's name; empty when no day is known.
    QString currentDay_;
    QString remainingTime_;
    // Server time in seconds at which the next day begins. Empty until the first reply, which also
    // keeps calendarRoot false.
    std::optional<qint64> nextDay;
    // Doors claimed on this screen, counted as opened in addition to those in the user's december
    // text.
    QSet<int> claimed_;
};
