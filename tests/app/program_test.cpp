/*
 * Runs the built executables as child processes and judges them from outside, by exit code, output
 * and the files they write. One test gives the game bad arguments, settings and data folders; the
 * other kills a running game and checks that its world folder can be used again. Each test has its
 * own temporary folder.
 */
#include "tests/support/printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString program(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/" + name;
}

} // namespace

TEST(Program, aBadArgumentOrFileGetsOneLineAndAFailure)
{
    const QTemporaryDir folder;
    const auto settings = [&](const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QFile::WriteOnly));
        file.write(text);
        return QStringList{"--settings", file.fileName()};
    };
    const auto damagedWorld = [&] {
        QDir(folder.path()).mkpath("damaged/world");
        settings("damaged/world/world.sqlite3", QByteArray(4096, 'x'));
        return folder.filePath("damaged");
    };
    // The whole table is built before the first run, so broken.ini is already a plain file when
    // broken.ini/data is asked for, and no folder can be made beneath it.
    const std::pair<QStringList, QString> cases[] = {
        {{"--frobnicate"}, "frobnicate"},
        {{"--time", "noon"}, "--time"},
        {{"--settings", folder.filePath("none.ini")}, "none.ini"},
        {settings("broken.ini", "[servers]\nSERVER_TOKEN\n"), "line 2"},
        {settings("half.ini", "[servers]\nSERVER_TOKEN=x\nRO_LINK=https://ro.example/auth/1.0/public\n"), "EU_LINK"},
        {{"--data", folder.filePath("broken.ini/data")}, "data folder"},
        {{"--data", damagedWorld()}, "world.sqlite3 is damaged"}};
    for (const auto& [arguments, reason] : cases) {
        QProcess game;
        game.start(program("dunvarel"), arguments);
        ASSERT_TRUE(game.waitForFinished());
        const QString complaint = game.readAllStandardError();
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_TRUE(complaint.contains(reason) && complaint.count('\n') == 1) << complaint.toStdString();
    }
}

TEST(Program, theLocalWorldEndsWithAKilledGame)
{
    const QTemporaryDir folder;
    // Tries a second world on the same folder: output on its standard output counts as listening,
    // while an exit without any gives false.
    const auto worldFolderIsFree = [&] {
        QProcess world;
        world.start(program("dunvarel-world"), {"--data", folder.filePath("world"), "--watch-input"});
        const bool listens = world.waitForReadyRead();
        world.closeWriteChannel();
        world.waitForFinished();
        return listens;
    };

    QProcess game;
    game.start(program("dunvarel"), {"--data", folder.path()});
    // The game writes its preferences once its world listens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder.filePath("preferences.ini")); }, 60000));
    EXPECT_FALSE(worldFolderIsFree());
    // A kill leaves the game no chance to shut its world down itself.
    game.kill();
    game.waitForFinished();
    // Each retry starts a new trial world.
    EXPECT_TRUE(QTest::qWaitFor(worldFolderIsFree, 30000));
}
