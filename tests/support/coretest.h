#pragma once

#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "tests/support/network.h"
#include "tests/support/printers.h"

#include <QTemporaryDir>

/// For rules, without a window or a world: English texts, metric units, a scripted network and a device of its own.
/// Any warning or error in the log fails the test, unless it was expected.
class CoreTest : public testing::Test {
protected:
    CoreTest();
    ~CoreTest() override;

    /// Waits until every reply has arrived and everything has been drawn.
    virtual void settle();
    /// Runs events until no request or thread is out and `rounds` passes in a row find nothing to run.
    void waitQuietly(int rounds = 4);
    /// Milliseconds spent so far waiting, with nothing else to do, for a request to be answered: the server's time.
    double serverTime() const { return serverTime_; }
    /// Moves the game's timers on.
    virtual void advance(platform::Duration span);

    /// The test passes only if the log gets a warning or an error that holds this text.
    void expectLog(const QString& text) { expectedLog_.append(text); }
    /// Warnings and errors that hold this text may come, or not.
    void tolerateLog(const QString& text) { toleratedLog_.append(text); }

    /// The texts of the toasts that are up; empty for none.
    static QString warning();
    static QString success();
    static QString info();
    static dialogView dialog();
    static bool waiting();

    /// Gives the game this test's device.
    void plugIn();

    /// Runs the current test again on a session bus and keyring of its own, so that the user's keyring is never
    /// touched; true in that run, which is the one to go on with.
    bool onOwnKeyring();

    QTemporaryDir folder;
    Network network;
    QHash<QString, QString> keychain;
    bool hasKeychain = true;
    /// The desktop's keychain in place of `keychain`, from the next plugIn() on: only onOwnKeyring().
    bool desktopKeychain = false;
    QStringList openedPages;
    bool hasQuit = false;

private:
    QObject listener_;
    QStringList expectedLog_;
    int keychainWaits_ = 0;
    double serverTime_ = 0;
    QStringList toleratedLog_;
    QStringList log_;
};
