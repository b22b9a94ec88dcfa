#include "dispatch/updatedispatcher.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "dispatch/fleetreport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QThreadPool>

namespace {

Q_LOGGING_CATEGORY(timing, "dunvarel.timing", QtInfoMsg)

} // namespace

void updateDispatcher::start()
{
    timer_.every(160s, 150s, [this] { startUpdate(); });
}

void updateDispatcher::startUpdate()
{
    GLOBAL::online("getUpdate2", ENV::URL_LOGISTICS)
        .bare()
        .once()
        .silent()
        .then(this,
              [this, request = ++newestRequest_, before = FleetLists{User::trucks, User::drivers}](const Reply& reply) {
                  if (request == newestRequest_)
                      readOnWorker(reply.body, request, before);
              });
}

void updateDispatcher::readOnWorker(const QByteArray& document, int request, const FleetLists& before)
{
    QElapsedTimer updateCheckTime;
    updateCheckTime.start();
    // The copies share the session's lists until they are written to, which makes them safe to read on the worker.
    QThreadPool::globalInstance()->start([=, self = QPointer(this)] {
        const auto report = FleetReport::read(document);
        FleetLists after = before;
        if (report)
            report->applyTo(after);
        // Handed to the application, since only the main thread may ask whether this object still lives.
        QMetaObject::invokeMethod(qApp, [=] {
            if (!self || !report || request < self->appliedRequest_)
                return;
            self->appliedRequest_ = request;
            QElapsedTimer onMainThread;
            onMainThread.start();
            self->proceedUpdate2(*report, before, after);
            qCDebug(timing, "Execution time: %.3f", double(updateCheckTime.elapsed()) / 1000);
            qCDebug(timing, "Fleet update on the main thread: %.3f ms", double(onMainThread.nsecsElapsed()) / 1e6);
        });
    });
}

void updateDispatcher::proceedUpdate2(const FleetReport& report, const FleetLists& before, const FleetLists& after)
{
    report.applyTo(User::me);
    for (const auto& time : report.times)
        GLOBAL::setTime(time);
    report.applyTo(User::company);

    // Hundreds of trucks are not copied field by field here unless the fleet changed while the update was away.
    if (User::trucks.isSharedWith(before.trucks) && User::drivers.isSharedWith(before.drivers)) {
        User::trucks = after.trucks;
        User::drivers = after.drivers;
    } else {
        FleetLists now{User::trucks, User::drivers};
        report.applyTo(now);
        User::trucks = now.trucks;
        User::drivers = now.drivers;
    }

    emit applied();
    UI::updateHeader();
}
