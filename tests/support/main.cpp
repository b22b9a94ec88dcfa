/*
 * Makes the surroundings alike on every machine, then runs the GoogleTest tests inside one
 * offscreen Qt application with hand-moved time.
 */
#include "platform/timer.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The same pixels, separators and time zone on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    testing::InitGoogleTest(&argc, argv);

    // Built only after the variables above are set, since Qt chooses its platform while
    // constructing it.
    const QGuiApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::useManualTime();
    return RUN_ALL_TESTS();
}
