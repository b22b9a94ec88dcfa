/*
 * Lists the stored consignments and runs the delivery of one to a company in the city. A reply to
 * getCompanyDemand() sets the demand and fills the strips of trucks and drivers; the order,
 * capacity and trip time are worked out afresh from the demand and the selected truck. loadTruck()
 * sends the pair off, updates the session, and then either lowers the consignment's amounts or
 * closes the details and loads the storage again.
 */
#include "warehouse/warehouse_storage.h"

#include "core/global.h"
#include "core/pictures/sprites.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

constexpr float leastEnergy = 40;

/// Gives a truck its driver for the delivery. Whoever sat there before is free.
void seat(int truckId, int driverId)
{
    UserTruck* truck = User::truck(truckId);
    if (!truck)
        return;
    // The exchange seats the new driver and hands back the old one in one step. The old driver is
    // released before the new one is assigned, so seating the same driver again still ends with
    // the truck set.
    if (Drivers* before = User::driver(std::exchange(truck->driver1, driverId)))
        before->truck = 0;
    if (Drivers* driver = User::driver(driverId))
        driver->truck = truckId;
}

} // namespace

eachWarehouseStorage eachWarehouseStorage::of(const Warehouse& demand)
{
    // All three amounts are prepared and the load type picks one; an unknown type finds no entry
    // and leaves the supply empty.
    const QHash<QString, QString> supply{{"t", format::fixed(demand.weight, 0)},
                                         {"v", QString::number(demand.volume)},
                                         {"p", QString::number(demand.pal)}};
    const QString weight = ENV::metric ? format::fixed(demand.weight, 1) : format::plain(units::weight(demand.weight));
    return {demand.company_id,
            demand.cargo_id,
            demand.distance,
            companiesSprites::companies(demand.company_id),
            demand.company_name,
            labels::cargoName(demand.cargo_name),
            views::loadPicture(demand.load_type),
            weight + " " + labels::tUnit,
            supply.value(demand.load_type)};
}

void warehouse_storage::draw()
{
    cargos.show(stored_, eachWarehouseStorage::of);
    trucks.show(views::tiles(trucks_));

    // Can be null when no truck is selected. The rating a driver needs is then 0, and energy alone
    // decides whether the driver works.
    const UserTruck* truck = User::truck(trucks_.selected);
    QList<eachDriverForCityTruck> tiles;
    for (const int id : drivers_.ids) {
        if (const Drivers* driver = User::driver(id)) {
            const bool works = driver->rating >= (truck ? truck->rating : 0) && driver->energy_left >= leastEnergy;
            tiles.append({id, driver->name, Sprites::getDriver(driver->photo, driver->gender), driver->rating,
                          format::share(driver->energy_left, 100), works, id == drivers_.selected});
        }
    }
    drivers.show(tiles);
}

void warehouse_storage::getWarehouseStorage()
{
    GLOBAL::online("getWarehouseStorage", ENV::URL_LOGISTICS, {}, "getWarehouseStorageWait")
        .loads(loading_)
        .modal()
        .then(this, [this](const Reply& reply) {
            stored_ = Warehouse::storeJson(reply);
            // Set only once a reply is in, so that an empty list isn't reported as an empty
            // storage while the request is under way.
            loaded_ = true;
        });
}

void warehouse_storage::clearAll()
{
    stored_.clear();
    cargos.clear();
    loaded_ = false;
    // With the storage emptied, the trucks and drivers already sent no longer need to be held back
    // from the strips.
    trucks_used.clear();
    drivers_used.clear();
}

void warehouse_storage::getCompanyDemand(int company_id, int cargo_id, int distance)
{
    const Form form{
        {"city_id", User::company.city_id}, {"company_id", company_id}, {"cargo_id", cargo_id}, {"distance", distance}};
    GLOBAL::online("getCargoFromCity", ENV::URL_MAP, form, "getCompanyDemandWait")
        .loads(asking_)
        .modal()
        .then(this, [=, this](const Reply& reply) {
            // The demand is put together in a local and assigned as a whole, so the screen never
            // has a half-filled one.
            Demand demand{company_id, cargo_id};
            reply.at("data.cargo")
                .readInto(demand.cargo, {"company_id", "price", "load_type", "city", "far_city", "available"});
            demand.max = reply.decimal("data.cargo.max");
            // The price is per 100 km, so 2.5 over 340 km becomes 2.5 * 3 = 7.5 for each unit
            // carried.
            demand.price = demand.cargo.price * views::hundreds(float(reply.decimal("data.distance")));
            // Adds the company's way out of its city to that of the home company's first location.
            // value(0) gives a default entry when there is no location, where an index would read
            // past the end.
            demand.distance = demand.cargo.far_city + User::company.location.value(0).distance;
            demand_ = demand;
            getAvailableTrucks();
            getAvailableDrivers();
        });
}

void warehouse_storage::getAvailableTrucks()
{
    QList<int> ids;
    for (const UserTruck& truck : User::trucks) {
        // Takes the idle city trucks, less those already sent from this screen.
        if (truck.for_city == 1 && views::isIdle(truck) && !trucks_used.contains(truck.id))
            ids.append(truck.id);
    }
    trucks.clear();
    trucks_.fill(ids);
}

void warehouse_storage::getAvailableDrivers()
{
    QList<int> ids;
    for (const Drivers& driver : User::drivers) {
        // Only drivers without a truck are offered. Those sent from here are also held back by id,
        // whatever the session says of them.
        if (driver.truck == 0 && !drivers_used.contains(driver.id))
            ids.append(driver.id);
    }
    drivers.clear();
    drivers_.fill(ids);
}

eachWarehouseStorage warehouse_storage::consignment() const
{
    // Looks the consignment up again on each call, so it shows the amounts that updateCantity()
    // wrote. Without a demand or a match the row is empty.
    for (const Warehouse& cargo : stored_) {
        if (demand_ && demand_->wants(cargo))
            return eachWarehouseStorage::of(cargo);
    }
    return {};
}

int warehouse_storage::sizeClass() const
{
    const UserTruck* truck = User::truck(trucks_.selected);
    // The position in this list is the index into the city tables: 12 gives 1. The match is exact,
    // so any other size gives -1, as does a missing truck or demand.
    return truck && demand_ ? int(QList{7.5F, 12.F, 18.F}.indexOf(truck->size)) : -1;
}

std::optional<float> warehouse_storage::capacity() const
{
    const int size = sizeClass();
    // A size of 0 or more proves that there is a demand, so it is read only then. The empty type
    // otherwise matches none of the cases below.
    const QString type = size < 0 ? QString() : demand_->cargo.load_type;
    if (type == "t")
        return ENV::city_trucks_weight[size];
    if (type == "v")
        return ENV::city_trucks_volume[size];
    if (type == "p")
        return ENV::city_trucks_pal[size];
    return {};
}

orderView warehouse_storage::order() const
{
    if (!demand_)
        return {};
    const CompanyDemand& cargo = demand_->cargo;
    const auto full = views::percentFull(cargo.available, demand_->max);
    const auto carried = capacity();
    // The ratio is what the company still lacks: with 30 of 120 in stock it is 25 percent full and
    // shows 75%. An unknown percentage is passed on as it is. The reward is the price for one unit
    // times the truck's capacity.
    return {companiesSprites::companies(cargo.company_id),
            views::place(cargo.city),
            consignment().cargo,
            views::loadPicture(cargo.load_type),
            views::ratio(full ? 100 - *full : full),
            views::distance(float(demand_->distance)),
            carried ? views::reward(demand_->price * *carried) : views::noAmount,
            trucks_.selected != 0 && drivers_.selected != 0};
}

QString warehouse_storage::cantity() const
{
    const auto carried = capacity();
    return carried ? format::plain(*carried) : "- -";
}

QString warehouse_storage::eta() const
{
    // A truck of a size that the city tables do not know gets there at once; without a truck there is no trip.
    if (!User::truck(trucks_.selected))
        return "- -";
    const int size = sizeClass();
    // The trip counts both ways: 21 km at 20 km/h is 42 km, or "~2h 6m". The demand is read only
    // when the size is known, which sizeClass() grants only with a demand.
    return size < 0 ? views::tripTime(0, 1)
                    : views::tripTime(2 * qint64(demand_->distance), ENV::city_trucks_speed_avg[size]);
}

void warehouse_storage::loadTruck()
{
    if (!order().sendable)
        return;
    // Copies are kept because the reply comes later, when the selection or the demand may have
    // changed; the handlers must act on what was sent.
    const int truck = trucks_.selected;
    const int driver = drivers_.selected;
    const Demand demand = *demand_;
    const Form form{
        {"truck_id", truck}, {"driver_id", driver}, {"cargo_id", demand.cargoId}, {"company_id", demand.companyId}};
    GLOBAL::online("loadCityTruck", ENV::URL_LOGISTICS, form, "loadTruckWait")
        .modal()
        .then([=](const Reply& reply) {
            // This handler uses only the session and its own copies, no member of the screen. The
            // screen's strips and lists are left to the handler below, which is tied to it.
            views::sendOff(truck, reply, {"transport_cargo", "transport_supplier_id"});
            seat(truck, driver);
        })
        .then(this, [=, this](const Reply& reply) {
            trucks_used.append(truck);
            drivers_used.append(driver);
            // Removing the truck selects the last one left, or 0 when the strip is empty, which
            // makes the order unsendable until another delivery is opened.
            trucks_.remove(truck);
            drivers_.remove(driver);
            // Any answer but "delete" holds the new amounts of the consignment, and the details
            // stay open for a further truck. On "delete" the details close first, then the lists
            // are emptied and fetched again.
            if (reply.text("data.transport") != "delete")
                return updateCantity(demand, reply.at("data.transport"));
            closeCloseDemandDetails();
            clearAll();
            getWarehouseStorage();
        });
}

void warehouse_storage::updateCantity(const Demand& delivered, const Json& transport)
{
    // Searched by company and cargo, since the list may have changed since the request. Only the
    // three amounts are overwritten; if the consignment is gone, nothing happens.
    const auto cargo = std::ranges::find_if(stored_, [&](const Warehouse& each) { return delivered.wants(each); });
    if (cargo != stored_.end())
        transport.readInto(*cargo, {"weight", "pal", "volume"});
}

void warehouse_storage::closeCloseDemandDetails()
{
    // Dropping the demand is what ends the delivery, as delivering() looks at nothing else. The
    // selections go back to 0 with the strips.
    demand_.reset();
    trucks_ = drivers_ = {};
    refresh();
}
