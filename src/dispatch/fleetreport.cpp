/*
 * Reads a fleet update from XML into plain records, then copies chosen fields of them into the
 * records that the program holds. The column tables drive both halves: read() fills fields from
 * the listed children, and the applyTo() overloads copy just those fields through Qt's property
 * system, so fields outside a table keep their values. Trucks and drivers are matched by id, while
 * the records for the user and the company go straight into the one object passed in. A truck's
 * block is handled apart from its table, because it is copied only when it was sent.
 */
#include "dispatch/fleetreport.h"

#include <QHash>
#include <QMetaProperty>

namespace {

// clang-format off
constexpr xml::Column userChildren[] = {
    {"clock"}, {"level"}, {"score", "current_score"}, {"next", "next_level"}, {"total", "total_score"}};
constexpr xml::Column companyChildren[] = {
    {"rep", "reputation"}, {"money"}, {"km", "total_km"}, {"trucks"}, {"tickets"}, {"tickets_val", "tickets_value"},
    {"tanks", "gas_tanks"}};
// An entry with one name uses it for both the XML child and the property. The children blf and blr
// are left out on purpose: a listed field is copied for each matched truck, so a truck sent
// without them would lose its stored block.
constexpr xml::Column truckChildren[] = {
    {"id"}, {"km"}, {"d1", "driver1"}, {"d2", "driver2"}, {"dmg", "damaged"}, {"nxc", "next_control"}, {"city"},
    {"fuel", "fuel_left"}, {"dest", "route_destination"}, {"dist", "route_distance"}, {"rmn", "route_remaining"},
    {"spd", "current_speed"}, {"syl", "driving_style"}, {"crg", "transport_cargo"}, {"tdmg", "transport_damage"},
    {"ltm", "transport_load_time"}, {"dtm", "transport_driving_time"}, {"ldit", "transport_load_distance"},
    {"act", "action"}};
constexpr xml::Column driverChildren[] = {{"id"}, {"km"}, {"t", "truck"}, {"e", "energy_left"}};
// clang-format on

FleetReport::TruckEntry readTruck(const pugi::xml_node& element)
{
    FleetReport::TruckEntry entry{xml::read<UserTruck>(element, truckChildren)};
    // A missing child reads as an empty text, which toLongLong() rejects, so hasBlock is true only
    // when blf is there and holds a number.
    entry.values.blocked_finish = QByteArray(element.child_value("blf")).toLongLong(&entry.hasBlock);
    entry.values.blocked_reason = QString::fromUtf8(element.child_value("blr"));
    // This tests for the element, not its text: an empty blr beside a readable blf still counts
    // and clears an old reason. Without a readable blf, blr is ignored.
    entry.hasReason = entry.hasBlock && element.child("blr");
    return entry;
}

/// Copies the fields that some columns fill. They are looked up once, not for each of hundreds of records.
template <class Record>
class Copier {
public:
    explicit Copier(std::span<const xml::Column> columns)
    {
        // Uses the second name of a column as the property, or the child's name when there is no
        // second one, so a new column needs a property of that name in Record.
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

/// Of records with the same id, the first.
template <class Record>
QHash<int, Record*> byId(QList<Record>& records)
{
    // The list is walked backwards and a later insert replaces an earlier one. For the ids 7, 9, 7
    // the last record is entered first and the first one then takes its place. The pointers lead
    // into the list itself, so it must not grow, shrink or be reassigned while the index is in
    // use.
    QHash<int, Record*> index;
    // Iterators rather than a reversed view, which clang cannot compile for a QList.
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        index.insert(record->id, &*record);
    return index;
}

} // namespace

const std::span<const xml::Column> FleetReport::userColumns = userChildren;
const std::span<const xml::Column> FleetReport::companyColumns = companyChildren;
const std::span<const xml::Column> FleetReport::truckColumns = truckChildren;
const std::span<const xml::Column> FleetReport::driverColumns = driverChildren;

std::optional<FleetReport> FleetReport::read(const QByteArray& text)
{
    pugi::xml_document document;
    // A document that cannot be parsed gives no report at all, whereas a single unreadable truck
    // further down costs only that truck.
    try {
        document = xml::parse(text);
    } catch (const Unreadable&) {
        return {};
    }

    FleetReport report;
    report.users = xml::readAll<UserDB>(document, "user", userChildren);
    for (const auto& settings : xml::elements(document, "settings"))
        report.times.append(QString::fromUtf8(settings.child_value("time")));
    report.companies = xml::readAll<Company>(document, "company", companyChildren);
    // Trucks have their own loop because readTruck() also fetches the block, which the column
    // table does not cover. The try block sits inside the loop so that the remaining trucks are
    // still read after a failure.
    for (const auto& element : xml::elements(document, "trk")) {
        try {
            report.trucks.append(readTruck(element));
        } catch (const Unreadable& failure) {
            xml::logSkipped("trk", failure);
        }
    }
    report.drivers = xml::readAll<Drivers>(document, "drv", driverChildren);
    return report;
}

void FleetReport::applyTo(UserDB& user) const
{
    const Copier<UserDB> copy(userColumns);
    // Each pass writes all the columns, so of several records the last one wins. With none, the
    // user stays unchanged.
    for (const auto& values : users)
        copy(values, user);
}

void FleetReport::applyTo(Company& company) const
{
    const Copier<Company> copy(companyColumns);
    for (const auto& values : companies)
        copy(values, company);
}

void FleetReport::applyTo(FleetLists& fleet) const
{
    const Copier<UserTruck> copyTruck(truckColumns);
    const auto ownTrucks = byId(fleet.trucks);
    for (const auto& [values, hasBlock, hasReason] : trucks) {
        // value() gives a null pointer for an id that is not in the hash. Trucks that the fleet
        // does not hold are passed over, not added.
        auto* truck = ownTrucks.value(values.id);
        if (!truck)
            continue;
        copyTruck(values, *truck);
        // Without a block in the update, the truck keeps its stored finish and reason.
        if (hasBlock)
            truck->blocked_finish = values.blocked_finish;
        if (hasReason)
            truck->blocked_reason = values.blocked_reason;
    }

    const Copier<Drivers> copyDriver(driverColumns);
    const auto ownDrivers = byId(fleet.drivers);
    for (const auto& values : drivers) {
        if (auto* driver = ownDrivers.value(values.id))
            copyDriver(values, *driver);
    }
}
