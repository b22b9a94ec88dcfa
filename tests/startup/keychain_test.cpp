#include "platform/keychain.h"
#include "platform/preferences.h"
#include "tests/support/printers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {

/// Runs the current test again on a session bus of its own, so that the user's keyring is never touched.
void runAgainWithOwnKeyring(const QString& home)
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", home);
    environment.insert("XDG_RUNTIME_DIR", home);
    environment.insert("DUNVAREL_OWN_KEYRING", "1");

    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start("dbus-run-session",
              {"--", "sh", "-c", "printf x | gnome-keyring-daemon --unlock --components=secrets && exec \"$@\"", "sh",
               QCoreApplication::applicationFilePath(),
               QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    ASSERT_TRUE(run.waitForFinished(120'000)) << run.errorString().toStdString();
    EXPECT_THAT(run.readAll().toStdString(), testing::HasSubstr("[  PASSED  ] 1 test."));
}

/// Gives what a keychain call hands to its `done`.
template <class T>
std::optional<T> outcome(const std::function<void(QObject*, std::function<void(T)>)>& call)
{
    QObject context;
    std::optional<T> result;
    call(&context, [&](T value) { result = value; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30'000));
    return result;
}

} // namespace

TEST(SystemKeychain, keepsSecretsApartForEachDataFolder)
{
    const QTemporaryDir folder;
    if (!qEnvironmentVariableIsSet("DUNVAREL_OWN_KEYRING"))
        return runAgainWithOwnKeyring(folder.path());

    const auto keychain = platform::systemKeychain();
    const auto write = [&](const QString& secret) {
        return outcome<bool>([&](QObject* context, auto done) { keychain->write("autoPass", secret, context, done); });
    };
    const auto read = [&] {
        return outcome<QString>([&](QObject* context, auto done) { keychain->read("autoPass", context, done); });
    };

    platform::preferences::useFolder(folder.filePath("one"));
    EXPECT_EQ(read(), "");
    EXPECT_EQ(write("old"), true);
    EXPECT_EQ(write("pârolă nouă"), true);
    EXPECT_EQ(read(), "pârolă nouă");

    platform::preferences::useFolder(folder.filePath("two"));
    EXPECT_EQ(read(), "");

    platform::preferences::useFolder(folder.filePath("one"));
    keychain->remove("autoPass");
    EXPECT_EQ(read(), "");
}
