#pragma once

#include "core/entries.h"
#include "core/global.h"
#include "tests/support/coretest.h"
#include "tests/support/testworld.h"

class Application;
class QQuickItem;
class QQuickWindow;

/// The whole game, played as a player would: the real layouts, offscreen, over HTTP to a local world of its own.
///
/// Items are found by a path of object names, among those that are shown: "close", "ActiveTruck12/load",
/// "eachCity#2/select" for the third of its name. Where several match, the one in the topmost panel is meant.
class GameTest : public CoreTest {
protected:
    /// Monday, 2 March 2026, 10:10:00 UTC.
    static constexpr qint64 startTime = 1772446200;

    GameTest();
    ~GameTest() override;

    struct Login {
        QString user = "demo";
        QString password = "demo";
        QString region = "eu";
        bool speedWorld = false;
    };
    /// Goes through the login chain to the game scene, past the start screens.
    void login(const Login& who);
    void login() { login({}); }
    /// Registers an account and founds its company, with the tutorial marked as finished, and logs in.
    void loginAsNewcomer(const QString& user = "newcomer");
    /// Ends the game and starts it again on the same data.
    void restart();
    /// Restarts and logs in as before: how the game gets to see what a test arranged with world.sql().
    void relogin();
    /// Money, KRZ, clock points and the fleet's and staff's numbers must be the same after a fresh login.
    void expectAgreesWithFreshLogin();

    /// Also waits for the pictures that are drawn on the picture thread.
    void settle() override;
    /// Whether a shown picture is still being drawn.
    bool drawingPictures() const;
    /// Moves the game's timers and the world's clock on together.
    void advance(platform::Duration span) override;
    /// Moves both clocks on without running the timers in between: for hours and days.
    void jump(std::chrono::seconds span);

    void openBuilding(int type, int tab = 1);
    /// Scrolls the item into view and clicks its middle with the mouse, so whatever covers it gets the click.
    void tap(const QString& path);
    /// Taps the button of the open one-button dialog.
    void confirm() { tap("OKGeneralDialogPopup"); }
    /// Replaces what the field holds.
    void type(const QString& path, const QString& text);
    void press(Qt::Key key);

    /// The test ends when there is no such item.
    QQuickItem* item(const QString& path);
    bool shown(const QString& path) { return count(path) > 0; }
    /// A view makes only the rows that are in sight: ask item(view)->property("count") for all of them.
    int count(const QString& path);
    /// The item's `text`.
    QString text(const QString& path);
    /// Every text that is shown in or below the item; by default in the whole window.
    QStringList texts(const QString& path = {});
    /// The paths of the shown, enabled controls that a player can reach: those of the open dialog, or else those of
    /// the topmost panel, or else those of the scene and the header.
    QStringList controls();

    QQuickWindow* window() const;
    void resize(int width, int height);

    TestWorld world;
    /// The language of login().
    QString language = "en";

private:
    QList<QQuickItem*> find(const QString& path) const;
    void launch();
    void scrollTo(QQuickItem* target);

    std::unique_ptr<Application> game_;
    QSize size_{1600, 900};
    Login lastLogin_;
    platform::Duration unticked_{};
};

/// Walks through screens and pictures them. tools/gallery keeps the pictures; as a test it finds QML warnings.
class Gallery : public GameTest {
protected:
    Gallery();

    using GameTest::login;
    /// Logs in to the region that the gallery was asked for.
    void login();
    void shot(const QString& name);
};
