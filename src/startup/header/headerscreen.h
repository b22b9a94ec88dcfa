/*
 * Carries what one drawing of the header shows, mostly as finished text, so that the QML has
 * little left to work out. The view is replaced as a whole, while the side bar's state is kept
 * apart from it and so survives a redraw.
 */
#pragma once

#include "core/screens/screen.h"

// One change of money or diamonds. The sign is already part of the text.
struct changeView {
    ROW(changeView)
    FIELD(bool, open)
    FIELD(bool, gain)
    FIELD(QString, text)
};

// An empty nextPoint means that the clocks are full, and an empty messagesNr or notificationsNr
// that there is nothing to count.
struct headerView {
    ROW(headerView)
    FIELD(bool, shown)
    FIELD(QString, avatar)
    FIELD(QString, username)
    FIELD(QString, level)
    FIELD(double, levelSlide)
    FIELD(QString, money)
    FIELD(QString, diamonds)
    FIELD(changeView, tooltipMoney)
    FIELD(changeView, tooltipDiamonds)
    FIELD(int, clock)
    FIELD(int, mostClocks)
    FIELD(QString, clockText)
    FIELD(QString, nextPoint)
    FIELD(QString, online)
    FIELD(QString, messagesNr)
    FIELD(QString, notificationsNr)
    FIELD(bool, adventCalendar)
    FIELD(bool, releaseAhead)
};

/// The header bar and its side bar.
class HeaderScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    SHOWN(headerView, view)
    {
        return view_;
    }
    SHOWN(bool, openedSideBar)
    {
        return openedSideBar_;
    }

    Q_INVOKABLE void toggleSideBar() { setState(openedSideBar_, !openedSideBar_); }
    Q_INVOKABLE void pressCloseSideBar() { setState(openedSideBar_, false); }

    // QML cannot call a method that begins with a capital.
    Q_INVOKABLE static void openOwnProfile();
    Q_INVOKABLE static void quit();
    Q_INVOKABLE static void askForTicket();
    Q_INVOKABLE static void goToFacebook();
    Q_INVOKABLE static void openRelease();

private:
    void start() override;
    void draw() override;

    headerView view_;
    bool openedSideBar_ = false;
};
