#include "platform/log.h"

#include <QCoreApplication>
#include <QPointer>

namespace platform {
namespace {

struct Listener {
    QPointer<QObject> context;
    std::function<void(QtMsgType, const QString&, const QString&)> hear;
};

QList<Listener> listeners;
QtMessageHandler print = nullptr;

void handle(QtMsgType type, const QMessageLogContext& where, const QString& text)
{
    print(type, where, text);
    if (!qApp)
        return;
    const auto origin = where.file ? QString("%1 (%2:%3)").arg(where.function, where.file).arg(where.line) : QString();
    // Queued: the line may come from any thread, or from the middle of what a listener is about to use.
    const auto deliver = [type, text, origin] {
        for (const auto& listener : QList(listeners)) {
            if (listener.context)
                listener.hear(type, text, origin);
        }
    };
    QMetaObject::invokeMethod(qApp, deliver, Qt::QueuedConnection);
}

} // namespace

void onLog(QObject* context, std::function<void(QtMsgType, const QString&, const QString&)> listener)
{
    if (!print)
        print = qInstallMessageHandler(handle);
    listeners.removeIf([](const Listener& known) { return !known.context; });
    listeners.append({context, std::move(listener)});
}

} // namespace platform
