#pragma once

#include "core/state.h"
#include "platform/timer.h"

#include <optional>

/// What the header bar does besides drawing: it notices changes, counts down to the next clock point and polls the
/// counters. There is one, processState<HeaderUI>(); screens ask it to refresh through UI::updateHeader().
class HeaderUI : public QObject {
    Q_OBJECT

public:
    /// The difference between an amount at the last two refreshes, while it is being shown.
    struct Tooltip {
        bool open() const { return timer.active(); }

        qint64 difference = 0;
        std::optional<qint64> old;
        platform::Timer timer;
    };

    /// A number that a server is asked for again and again; 0 when it could not be read.
    struct Counter {
        qint64 value = 0;
        bool awaited = false;
        platform::Timer timer;
    };

    /// Seconds until the next clock point.
    static int nextClockPoint();
    /// How many points that will be.
    static int pointsPerHour();
    static void buyClockPoints(int clocks);

    /// Starts the countdown, with the game scene.
    void start();
    void updateHeader();
    void hidePmAlert();
    void hideNotifAlert();

    /// False until there is a company to show.
    bool shown() const { return oldLevel.has_value(); }

    Tooltip tooltipMoney, tooltipDiamonds;
    Counter notificationsNr, messagesNr, onlineNr;

signals:
    /// A tooltip, a counter or the countdown has changed.
    void changed();
    /// The moment for notices and reminders.
    void refreshed();

private:
    void showChange(Tooltip& tooltip, qint64 amount);
    void refreshClockTimer();
    void analyzeNextPoint();

    std::function<void(qint64)> receiver(Counter& counter);
    void checkNewPMs();
    void checkNewNotifications();
    void checkOnlineUsers();

    std::optional<int> oldLevel;
    int nextClockPoint_ = 0;
    platform::Timer clockTimer_;
};
