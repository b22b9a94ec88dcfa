#pragma once

#include "core/state.h"

#include <QtQml/qqmlregistration.h>

/// The entry points between features, which never include each other. A feature calls one, as
/// `emit entries().openProfile(id)` or from QML as `Entries.openProfile(id)`; app connects the answer, or an open
/// screen listens for itself.
class Entries : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Entries(QObject* parent) : QObject(parent) {}
    static Entries* create(QQmlEngine*, QJSEngine*) { return sharedWithQml<Entries>(); }

signals:
    // The run of the game
    /// Fills the label table in this language, with the units of the current region.
    void applyLanguage(const QString& code);
    void gameSceneStarted();
    void focusReturned();
    /// A moment after focusReturned(), when the fleet update has had time to arrive.
    void focusSettled();

    // Header
    void updateHeader();
    void clockPointsFilled();
    void hidePmAlert();
    void hideNotifAlert();

    // Start-up and account
    void openCompanyPopup();
    void openSettings();

    // Tutorial
    void getTutorial(int index);
    /// Reports an action that a step may be waiting for. `action` is the reporter's name: "eachOwnTruck.clickDetails".
    void tutorialCheck(const QString& action);
    void getTruckBonusWithDelay();

    // Buildings
    /// Opens the window of a BuildingType on this tab, or switches to the tab, or opens it afresh.
    void openBuilding(int type, int tab);

    // Dispatch
    /// Asks for a fleet update now.
    void startUpdate();
    void openDispatcherMap();

    // Fleet
    void openTrucksForKrz(int for_city);

    // Staff
    void showDriver(int id);
    void openDirectHire();

    // Partnerships
    void openPartnershipProfile(int id);

    // Social
    void openProfile(int id);
    void firstSetChat();
    void openPrivateMessages();
    void openNotifications();
    void openOnlinePlayers();
    void openLeaderboard();
    void openAvatars();
    void openAchievements();

    // Rewards
    void openLevelUp();
    void openClockPoints();
    void openPremium();
    void openCalendar();
    /// Plays a video. If it is watched to its end while `asker` lives, videoWatched() names the same asker and place.
    void showRewardedVideo(QObject* asker, const QString& place);
    void videoWatched(QObject* asker, const QString& place, const QString& provider);
};

inline Entries& entries()
{
    return processState<Entries>();
}
