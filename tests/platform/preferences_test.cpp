/*
 * Checks that the stored preferences survive a damaged file and a folder that cannot be written.
 * The tests put raw bytes in place, change values through `platform::preferences` and then compare
 * the file or the values read back. `useFolder()` switches the place of storage, so it comes
 * before the reads that depend on it.
 */
#include "platform/preferences.h"
#include "tests/support/coretest.h"

#include <QFile>

namespace {

class Preferences : public CoreTest {
protected:
    QByteArray contents() const
    {
        QFile stored(platform::preferences::file());
        return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
    }
    void store(const QByteArray& bytes) const
    {
        QFile stored(platform::preferences::file());
        ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
        stored.write(bytes);
    }
};

// Writing a file that could not be read whole would keep only what was read of it.
TEST_F(Preferences, aDamagedFileIsLeftAsItIs)
{
    // The first file breaks off inside a section heading, after a readable remindMe=1. The second
    // holds no setting at all, so the default 7 comes back.
    const QByteArray cases[]{QByteArray("[General]\nautoUser=anna\nremindMe=1\n[Gen"),
                             QByteArray(2000, '\0') + "\x9f\xff"};
    expectLog("preferences.ini is damaged, and is left as it is");
    for (const QByteArray& damaged : cases) {
        store(damaged);
        platform::preferences::useFolder(folder.path());
        EXPECT_EQ(platform::preferences::getInt("remindMe", 7), damaged.startsWith('[') ? 1 : 7);
        platform::preferences::setString("autoUser", "ben");
        platform::preferences::setInt("remindMe", 0);
        platform::preferences::remove("autoLogin");
        // Two changes and a removal must leave every byte as it was.
        EXPECT_EQ(contents(), damaged);
    }
}

TEST_F(Preferences, aFailedWriteIsToldOnceAndKeepsTheFile)
{
    store("[General]\nautoUser=anna\n");
    platform::preferences::setString("autoUser", "ben");
    EXPECT_EQ(platform::preferences::getString("autoUser"), "ben");

    // A file where the folder should be: nothing can be written below it, not even by the superuser.
    QFile(folder.filePath("blocked")).open(QIODevice::WriteOnly);
    platform::preferences::useFolder(folder.filePath("blocked/game"));
    expectLog("blocked/game/preferences.ini cannot be written");
    platform::preferences::setString("autoUser", "carla");
    platform::preferences::setInt("remindMe", 1);
    // A value that could not be written is not kept in memory either, so the default is returned.
    EXPECT_EQ(platform::preferences::getString("autoUser", "none"), "none");

    platform::preferences::useFolder(folder.path());
    // Back in the first folder, the value written before the failure is still there.
    EXPECT_EQ(platform::preferences::getString("autoUser"), "ben");
}

} // namespace
