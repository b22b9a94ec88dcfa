#include "platform/device.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>
#include <cmath>

namespace platform {

Device& device()
{
    static Device current;
    return current;
}

Device systemDevice()
{
    return {networkHttp(), systemKeychain(), [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); },
            [] { QCoreApplication::exit(); }};
}

QStringList deviceDescription()
{
    // The machine's id is meant to stay on the machine, so the servers get one derived from it.
    const auto machine = QSysInfo::machineUniqueId();
    const auto id = QCryptographicHash::hash("dunvarel" + machine, QCryptographicHash::Sha256).left(16).toHex();
    QFile model("/sys/devices/virtual/dmi/id/product_name");

    QStringList parts{machine.isEmpty() ? QString() : QString::fromLatin1(id),
                      model.open(QFile::ReadOnly) ? QString::fromUtf8(model.readAll()).trimmed() : QString(),
                      QSysInfo::machineHostName(), QSysInfo::prettyProductName()};
    parts.removeAll(QString());
    return parts;
}

float screenDiagonal()
{
    const auto millimetres = QGuiApplication::primaryScreen()->physicalSize();
    return float(std::hypot(millimetres.width(), millimetres.height()) / 25.4);
}

void keepScreenAwake()
{
    // The desktop lifts the request by itself when the game leaves the bus.
    const QString service = "org.freedesktop.ScreenSaver";
    auto inhibit = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    inhibit << QGuiApplication::applicationDisplayName() << "Playing";
    QDBusConnection::sessionBus().send(inhibit);
}

void onFocusChange(QObject* context, const std::function<void(bool)>& handler)
{
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, context,
                     [handler](Qt::ApplicationState state) { handler(state == Qt::ApplicationActive); });
}

void shareFreedMemory()
{
#ifdef __GLIBC__
    // At most two pools, shared by all the threads.
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace platform
