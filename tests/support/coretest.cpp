/*
 * Gives each test a device of its own, made of a scripted network client, a keychain and hooks
 * that note opened pages and quitting, and judges the log at the end. The constructor listens to
 * the log, moves the preferences to a temporary folder and plugs the device in; the destructor
 * undoes this and fails the test over unexpected warnings. In between, settle() makes asynchronous
 * work testable by running events until network, keychain and thread pool are idle.
 */
#include "tests/support/coretest.h"

#include "localisation/languagepack.h"
#include "platform/device.h"
#include "platform/keychain.h"
#include "platform/log.h"
#include "platform/preferences.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QThreadPool>

namespace {

class MemoryKeychain : public platform::Keychain {
public:
    MemoryKeychain(QHash<QString, QString>& secrets, const bool& present) : secrets_(secrets), present_(present) {}

    void read(const QString& key, QObject* context, std::function<void(const QString&)> done) override
    {
        // The answer is queued, so a caller never gets it inside its own call, and it is dropped
        // if the context dies first. The secret is looked up now; later writes do not change it.
        QMetaObject::invokeMethod(context, std::bind(done, secrets_.value(key)), Qt::QueuedConnection);
    }

    void write(const QString& key, const QString& secret, QObject* context, std::function<void(bool)> done) override
    {
        // Without a keychain nothing is stored and the caller is told false.
        if (present_)
            secrets_.insert(key, secret);
        QMetaObject::invokeMethod(context, std::bind(done, present_), Qt::QueuedConnection);
    }

    void remove(const QString& key) override { secrets_.remove(key); }

private:
    // The fixture owns the secrets, so they outlast this object when plugIn() makes a new one for
    // a restart.
    QHash<QString, QString>& secrets_;
    const bool& present_;
};

/// The desktop's keychain, whose answers come over D-Bus; settle() waits for them as for the network's. A call counts
/// as waiting until its answer has been handed on, or dropped with the context that was to get it.
class DesktopKeychain : public platform::Keychain {
public:
    explicit DesktopKeychain(int& waiting) : waiting_(waiting) {}

    void read(const QString& key, QObject* context, std::function<void(const QString&)> done) override
    {
        system_->read(key, context, [waiting = wait(), done](const QString& secret) { done(secret); });
    }

    void write(const QString& key, const QString& secret, QObject* context, std::function<void(bool)> done) override
    {
        system_->write(key, secret, context, [waiting = wait(), done](bool stored) { done(stored); });
    }

    void remove(const QString& key) override { system_->remove(key); }

private:
    // The pointer is null, but its deleter still runs, once, when the last copy of the callback
    // that holds it is destroyed. This lowers the count whether or not the callback was called.
    std::shared_ptr<void> wait()
    {
        ++waiting_;
        return {nullptr, [&waiting = waiting_](void*) { --waiting; }};
    }

    std::unique_ptr<platform::Keychain> system_ = platform::systemKeychain();
    int& waiting_;
};

QString textOf(const toastView& toast)
{
    return toast.open ? toast.text : QString();
}

} // namespace

CoreTest::CoreTest()
{
    // What earlier tests left in the log is not this one's business.
    QCoreApplication::processEvents();
    platform::onLog(&listener_, [this](QtMsgType type, const QString& text, const QString&) {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            log_.append(text);
    });
    platform::preferences::useFolder(folder.path());
    plugIn();
    ENV::metric = true;
    LanguagePack("en").applyLabels();
}

CoreTest::~CoreTest()
{
    // The device's hooks hold this fixture, so they go first. Events then run once more while the
    // log is still heard, so that warnings from the teardown count too.
    platform::device() = {};
    resetState();
    QCoreApplication::processEvents();

    for (const auto& expected : expectedLog_) {
        // A line is removed by the first expectation it meets and cannot meet a second one.
        // Tolerated texts come afterwards, so they cannot take a line that is expected.
        EXPECT_GT(log_.removeIf([&](const QString& line) { return line.contains(expected); }), 0)
            << "not logged: " << expected.toStdString();
    }
    for (const auto& tolerated : toleratedLog_)
        log_.removeIf([&](const QString& line) { return line.contains(tolerated); });
    EXPECT_THAT(log_, testing::IsEmpty());
}

void CoreTest::plugIn()
{
    keychainWaits_ = 0;
    std::unique_ptr<platform::Keychain> secrets;
    if (desktopKeychain)
        secrets = std::make_unique<DesktopKeychain>(keychainWaits_);
    else
        secrets = std::make_unique<MemoryKeychain>(keychain, hasKeychain);
    platform::device() = {network.client(), std::move(secrets),
                          [this](const QString& address) { openedPages.append(address); }, [this] { hasQuit = true; }};
}

void CoreTest::settle()
{
    waitQuietly();
}

void CoreTest::waitQuietly(int rounds)
{
    const QDeadlineTimer patience(60s);
    // One queued event may queue the next, so a pass counts only when it found nothing to run; something that runs on
    // every pass, such as a timer of no interval, would keep the wait going for ever.
    for (int quiet = 0; quiet < rounds; ++quiet) {
        if (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
            ASSERT_FALSE(patience.hasExpired()) << "the events never stopped";
            // The loop raises this to 0, so `rounds` quiet passes are needed again: four by
            // default. The 0 set after a pause becomes 1 and leaves three.
            quiet = -1;
        }
        // Objects given to deleteLater() may wait for an event loop that a test does not run, so
        // their deletion is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (network.busy() || keychainWaits_ > 0 || !QThreadPool::globalInstance()->waitForDone(0)) {
            ASSERT_FALSE(patience.hasExpired()) << "a request never ended";
            // Only the pause counts as the server's: what the events did meanwhile was the game's work.
            const bool out = network.busy();
            QElapsedTimer pause;
            pause.start();
            QThread::usleep(200);
            if (out)
                serverTime_ += pause.nsecsElapsed() / 1e6;
            quiet = 0;
        }
    }
}

void CoreTest::advance(platform::Duration span)
{
    // Timers started by pending replies must exist before time moves, and what the expired ones
    // set off must be done before the test looks.
    settle();
    platform::advanceTime(span);
    settle();
}

QString CoreTest::warning()
{
    return textOf(processState<messages>().warning());
}

QString CoreTest::success()
{
    return textOf(processState<messages>().success());
}

QString CoreTest::info()
{
    return textOf(processState<messages>().info());
}

dialogView CoreTest::dialog()
{
    return processState<messages>().dialog();
}

bool CoreTest::waiting()
{
    return processState<messages>().waiting();
}

bool CoreTest::onOwnKeyring()
{
    // The child started below carries this variable, so it runs the test's body while the parent
    // gets false and returns.
    if (qEnvironmentVariableIsSet("DUNVAREL_OWN_KEYRING"))
        return true;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Starting from an empty environment keeps the address of the user's session bus from the
    // child, and the keyring's files go to the temporary folder.
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", folder.path());
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    environment.insert("DUNVAREL_OWN_KEYRING", "1");

    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start("dbus-run-session",
              {"--", "sh", "-c", "printf x | gnome-keyring-daemon --unlock --components=secrets && exec \"$@\"", "sh",
               QCoreApplication::applicationFilePath(),
               QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    EXPECT_TRUE(run.waitForFinished(120'000)) << run.errorString().toStdString();
    // A run in which no test was started fails here as well.
    EXPECT_THAT(run.readAll().toStdString(), testing::HasSubstr("[  PASSED  ] 1 test."));
    return false;
}
