/*
 * Checks the desktop's own keychain through its asynchronous calls: a secret can be overwritten,
 * read back with letters beyond ASCII and removed, and what is stored while one preferences folder
 * is in use stays out of sight of another.
 */
#include "platform/keychain.h"
#include "platform/preferences.h"
#include "tests/support/coretest.h"

#include <QTest>

namespace {

class SystemKeychain : public CoreTest {};

/// Gives what a keychain call hands to its `done`.
template <class T>
std::optional<T> outcome(const std::function<void(QObject*, std::function<void(T)>)>& call)
{
    // The callbacks write to this stack frame, so the wait comes before the return. A call without
    // an answer gives an empty optional, which equals neither "" nor true.
    QObject context;
    std::optional<T> result;
    call(&context, [&](T value) { result = value; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30'000));
    return result;
}

} // namespace

TEST_F(SystemKeychain, keepsSecretsApartForEachDataFolder)
{
    if (!onOwnKeyring())
        return;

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
    // remove() takes no callback, so nothing waits here: the read that follows must already find
    // the secret gone.
    keychain->remove("autoPass");
    EXPECT_EQ(read(), "");
}
