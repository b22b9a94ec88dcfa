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

/// Copies the fields that some columns fill. They are looked up once, not for each of hundreds of records.
template <class Record>
class Copier {
public:
    explicit Copier(std::span<const xml::Column> columns)
    {
        for (const auto& [child, field] : columns)
            fields_.append(fieldOf(Record::staticMetaObject, field ? field : child));
    }

    void operator()(const Record& from, Record& to) const
    {
        for (const auto& field : fields_)
            field.writeOnGadget(&to, field.readOnGadget(&from));
    }

private:
    QList<QMetaProperty> fields_;
};

template <class Record>
QHash<int, Record*> byId(QList<Record>& records)
{
    QHash<int, Record*> index;
    for (auto& record : records | std::views::reverse)
        index.insert(record.id, &record);
    return index;
}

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
        .then(this, [this, request = ++newestRequest_](const Reply& reply) {
            if (request == newestRequest_)
                readOnWorker(reply.body, request);
        });
}

void updateDispatcher::readOnWorker(const QByteArray& document, int request)
{
    QElapsedTimer updateCheckTime;
    updateCheckTime.start();
    QThreadPool::globalInstance()->start([=, self = QPointer(this)] {
        // Handed to the application, since only the main thread may ask whether this object still lives.
        QMetaObject::invokeMethod(qApp, [=, report = FleetReport::read(document)] {
            if (!self || !report || request < self->appliedRequest_)
                return;
            self->appliedRequest_ = request;
            self->proceedUpdate2(*report);
            qCDebug(timing, "Execution time: %.3f", double(updateCheckTime.elapsed()) / 1000);
        });
    });
}

void updateDispatcher::proceedUpdate2(const FleetReport& report)
{
    for (const auto& user : report.users)
        Copier<UserDB>{FleetReport::userColumns}(user, User::me);
    for (const auto& time : report.times)
        GLOBAL::setTime(time);
    for (const auto& company : report.companies)
        Copier<Company>{FleetReport::companyColumns}(company, User::company);

    const Copier<UserTruck> copyTruck(FleetReport::truckColumns);
    const auto trucks = byId(User::trucks);
    for (const auto& [values, hasBlock, hasReason] : report.trucks) {
        auto* truck = trucks.value(values.id);
        if (!truck)
            continue;
        copyTruck(values, *truck);
        if (hasBlock)
            truck->blocked_finish = values.blocked_finish;
        if (hasReason)
            truck->blocked_reason = values.blocked_reason;
    }

    const Copier<Drivers> copyDriver(FleetReport::driverColumns);
    const auto drivers = byId(User::drivers);
    for (const auto& values : report.drivers) {
        if (auto* driver = drivers.value(values.id))
            copyDriver(values, *driver);
    }

    emit applied();
    UI::updateHeader();
}
