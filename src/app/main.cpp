/*
 * Brings the program up: reads the options, prepares the platform, opens the window and runs the
 * event loop. Help, version and bad arguments end the run before any graphical application exists.
 * With a local world the game starts only when that world reports its address; otherwise it starts
 * at once with the addresses from the settings.
 */
#include "app/application.h"
#include "app/localworld.h"
#include "app/options.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/preferences.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>
#include <cstdio>

namespace {

// The returned 1 serves as the exit code wherever this is called, from main's early return to the
// failure of the local world.
int complain(const QString& reason)
{
    std::fprintf(stderr, "dunvarel: %s\n", qUtf8Printable(reason));
    return 1;
}

/// Needs no display, so that --help and a bad argument are answered anywhere.
Options readOptions(int argc, char** argv)
{
    // Qt allows one application object at a time; this one is gone on return, before main makes
    // the graphical one.
    const QCoreApplication withoutDisplay(argc, argv);
    Options options = Options::read(QCoreApplication::arguments());
    // A folder that exists already counts as success.
    if (!options.dataFolder.isEmpty() && !QDir().mkpath(options.dataFolder))
        throw std::runtime_error("cannot make the data folder " + options.dataFolder.toStdString());
    return options;
}

QStringList worldArguments(const Options& options)
{
    // This location contains the application name, so main must have set that name before.
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QStringList arguments{"--data", (options.dataFolder.isEmpty() ? standard : options.dataFolder) + "/world"};
    arguments << "--settings" << options.settingsFile;
    if (!options.time.isEmpty())
        arguments << "--time" << options.time;
    return arguments;
}

int play(const Options& options)
{
    // The bare "C" locale groups no digits, which no player wants.
    if (QLocale().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!options.dataFolder.isEmpty())
        platform::preferences::useFolder(QDir(options.dataFolder).absolutePath());
    platform::device() = platform::systemDevice();
    platform::audio::enable();

    // Started first, so that it gets ready while the window opens.
    std::optional<LocalWorld> world;
    if (options.usesLocalWorld())
        world.emplace(worldArguments(options));

    // Declared after the world and so destroyed before it: the game drops its connections while
    // the world still runs.
    Application game;
    if (!game.window())
        return complain("the window could not be made");
    platform::keepScreenAwake();

    if (world) {
        QObject::connect(&*world, &LocalWorld::listening,
                         [&](const QString& address) { game.start(options.settingsFor(address)); });
        QObject::connect(&*world, &LocalWorld::failed, [](const QString& reason) {
            // The 1 from complain() becomes the result of exec() below, and with it the exit code.
            QCoreApplication::exit(complain("the local world did not start: " + reason));
        });
    } else {
        game.start(options.settings);
    }
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("dunvarel");
    // Set before the options are read, since --version prints it.
    QCoreApplication::setApplicationVersion(DUNVAREL_VERSION);

    Options options;
    try {
        options = readOptions(argc, argv);
    } catch (const std::runtime_error& failure) {
        return complain(failure.what());
    }
    // The version text comes this way too. The exit code is 0 when the text was written and 1 when
    // fputs failed.
    if (!options.help.isEmpty())
        return std::fputs(qUtf8Printable(options.help), stdout) < 0;

    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName("Dunvarel");
    QGuiApplication::setDesktopFileName("dunvarel");
    QGuiApplication::setWindowIcon(QIcon(":/art/icons/logo.svg"));
    return play(options);
}
