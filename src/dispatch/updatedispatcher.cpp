#include "dispatch/updatedispatcher.h"

#include "core/global.h"
#include "core/requests/xml.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QThreadPool>

/// A reply as plain values. Of each record only the fields of its columns mean anything.
struct FleetReport {
    struct TruckEntry {
        UserTruck values;
        bool hasBlock = false;
        bool hasReason = false;
    };

    QList<UserDB> users;
    QStringList times;
    QList<Company> companies;
    QList<TruckEntry> trucks;
    QList<Drivers> drivers;
};

namespace {

Q_LOGGING_CATEGORY(timing, "dunvarel.timing", QtInfoMsg)

// clang-format off
constexpr xml::Column userColumns[] = {
    {"clock"}, {"level"}, {"score", "current_score"}, {"next", "next_level"}, {"total", "total_score"}};
constexpr xml::Column companyColumns[] = {
    {"rep", "reputation"}, {"money"}, {"km", "total_km"}, {"trucks"}, {"tickets"}, {"tickets_val", "tickets_value"},
    {"tanks", "gas_tanks"}};
constexpr xml::Column truckColumns[] = {
    {"id"}, {"km"}, {"d1", "driver1"}, {"d2", "driver2"}, {"dmg", "damaged"}, {"nxc", "next_control"}, {"city"},
    {"fuel", "fuel_left"}, {"dest", "route_destination"}, {"dist", "route_distance"}, {"rmn", "route_remaining"},
    {"spd", "current_speed"}, {"syl", "driving_style"}, {"crg", "transport_cargo"}, {"tdmg", "transport_damage"},
    {"ltm", "transport_load_time"}, {"dtm", "transport_driving_time"}, {"ldit", "transport_load_distance"},
    {"act", "action"}};
constexpr xml::Column driverColumns[] = {{"id"}, {"km"}, {"t", "truck"}, {"e", "energy_left"}};
// clang-format on

FleetReport::TruckEntry readTruck(const pugi::xml_node& element)
{
    FleetReport::TruckEntry entry{xml::read<UserTruck>(element, truckColumns)};
    entry.values.blocked_finish = QByteArray(element.child_value("blf")).toLongLong(&entry.hasBlock);
    entry.values.blocked_reason = QString::fromUtf8(element.child_value("blr"));
    entry.hasReason = entry.hasBlock && element.child("blr");
    return entry;
}

/// Touches nothing shared. Gives nothing for a document that is not well-formed.
std::optional<FleetReport> readReport(const QByteArray& text)
{
    pugi::xml_document document;
    try {
        document = xml::parse(text);
    } catch (const Unreadable&) {
        return {};
    }

    FleetReport report;
    report.users = xml::readAll<UserDB>(document, "user", userColumns);
    for (const auto& settings : xml::elements(document, "settings"))
        report.times.append(QString::fromUtf8(settings.child_value("time")));
    report.companies = xml::readAll<Company>(document, "company", companyColumns);
    for (const auto& element : xml::elements(document, "trk")) {
        try {
            report.trucks.append(readTruck(element));
        } catch (const Unreadable& failure) {
            xml::logSkipped("trk", failure);
        }
    }
    report.drivers = xml::readAll<Drivers>(document, "drv", driverColumns);
    return report;
}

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
        QMetaObject::invokeMethod(qApp, [=, report = readReport(document)] {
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
        Copier<UserDB>{userColumns}(user, User::me);
    for (const auto& time : report.times)
        GLOBAL::setTime(time);
    for (const auto& company : report.companies)
        Copier<Company>{companyColumns}(company, User::company);

    const Copier<UserTruck> copyTruck(truckColumns);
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

    const Copier<Drivers> copyDriver(driverColumns);
    const auto drivers = byId(User::drivers);
    for (const auto& values : report.drivers) {
        if (auto* driver = drivers.value(values.id))
            copyDriver(values, *driver);
    }

    emit applied();
    UI::updateHeader();
}
