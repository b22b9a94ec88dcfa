/*
 * Leads from the city's companies to one company's demands, then to the closest supplier and the
 * trucks that can fetch the cargo. Each reply stores the records that the next request needs, and
 * the step shown follows from which of them are set. Supply works out what a truck can carry, and
 * order() turns that into distance and reward. Sending a truck updates the session first, then the
 * strip and the supplier's stock.
 */
#include "warehouse/warehouse_supplier.h"

#include "core/global.h"
#include "core/pictures/sprites.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

eachCompanyDepositTransport eachCompanyDepositTransport::of(const CompanyDemand& demand)
{
    // 100 km are about 62 miles, so a price of 1.24 becomes 1.24 / 62 * 100 = 2 for 100 miles, to
    // match the unit in the label.
    const float price = ENV::metric ? demand.price : demand.price / 62 * 100;
    // A demand counts as needed from 3 missing units on: 17 of 20 is needed, 18 of 20 is not.
    return {companiesSprites::companies(demand.company_id),
            labels::cargoName(demand.cargo_name),
            views::loadPicture(demand.load_type),
            format::plain(demand.available) + " / " + QString::number(demand.max),
            format::share(demand.available, demand.max),
            demand.fragile == 1,
            demand.danger == 1,
            float(demand.max) - demand.available >= 3,
            format::fixed(price, 2) + " " + labels::currency.toUpper() + "/100" + labels::dUnit + "/" + labels::unit};
}

float Supply::quantity(const UserTruck& truck, const UserTrailer& trailer) const
{
    const QString& type = supplier.load_type;
    // The trailer's limit in the unit of the load type. An unknown type gives 0, which is returned
    // unchanged below.
    const auto full = float(type == "t"   ? trailer.capacity
                            : type == "v" ? trailer.volume
                            : type == "p" ? trailer.europal
                                          : 0);
    // Tonnes are already a weight. For the other types the weight of one unit is divided by 1000:
    // 33 pallets of 800 make 26.4.
    const float weight =
        type == "t" ? full : full * float(type == "v" ? supplier.weight_vol : supplier.weight_pal) / 1000;
    const float power = Truck::getTruckLoadPower(truck.cc, truck.power, truck.confort_rate, truck.rating);
    // The second test also keeps a weight of zero out of the division below.
    if (weight <= power || weight <= 0)
        return full;
    // The load shrinks in proportion to the pull: 33 pallets weighing 26.4 behind a power of 19
    // give 33 / 26.4 * 19 = 23.75. Pallets can't be split, so 23 go; other loads keep the
    // fraction.
    const auto pulled = float(format::roundEven(full / weight * power, 2));
    return type == "p" ? std::floor(pulled) : pulled;
}

int Supply::legFrom(int city) const
{
    // A city that is not in the supplier's list counts as 0 km away.
    const auto found = std::ranges::find(distances, city, &Distance::to);
    return found == distances.end() ? 0 : found->distance;
}

void warehouse_supplier::getCompanies()
{
    GLOBAL::online("getCompaniesFromCity", ENV::URL_MAP, {{"city", User::company.city_id}}, "getCompaniesWait")
        .loads(loading_)
        .then(this, [this](const Reply& reply) {
            companies.show(LocalCompany::storeJson(reply), [](const LocalCompany& each) {
                return eachCompanySupplier{each.company_id, companiesSprites::companies(each.company_id),
                                           each.company_name};
            });
        });
}

void warehouse_supplier::getDemands(int company_id)
{
    GLOBAL::online("getDemandsFromCity", ENV::URL_MAP, {{"city", User::company.city_id}, {"company_id", company_id}},
                   "getDemandsWait")
        .loads(asking_)
        .modal()
        .then(this, [this, company_id](const Reply& reply) {
            // The records stay in the order of the reply because getClosestSupply() finds its
            // demand by row number.
            demands_ = CompanyDemand::storeJson(reply);
            demands.clear();
            demands.show(demands_, eachCompanyDepositTransport::of);
            // The company is taken from the rows already listed, so getCompanies() must have been
            // answered before. Its id being set is what moves the screen on to the demands.
            for (const eachCompanySupplier& each : companies.all()) {
                if (each.company_id == company_id)
                    company_ = each;
            }
        });
}

void warehouse_supplier::getClosestSupply(int row)
{
    // A row outside the list gives a default demand instead of a bad access. The copy outlives a
    // change of demands_ before the reply.
    const CompanyDemand demand = demands_.value(row);
    GLOBAL::online("getCloseSupplier", ENV::URL_MAP,
                   {{"city", demand.city}, {"company_id", demand.company_id}, {"cargo_id", demand.cargo_id}},
                   "getClosestSupplyWait")
        .loads(asking_)
        .modal()
        .then(this, [this, demand](const Reply& reply) {
            const Json found = reply.at("data.supplier.supplier");
            Supply supply{.id = found.text("id"),
                          .stock = views::percentFull(found.decimal("available"), found.decimal("max")),
                          .demand = demand,
                          .distance = float(reply.decimal("data.supplier.distance")),
                          .distances = Distance::storeJson(reply)};
            found.readInto(supply.supplier,
                           {"trailers", "load_type", "weight_pal", "weight_vol", "company_id", "city"});
            // Must be set before getAvailableTrucks(), which reads the supply without checking it.
            supply_ = supply;
            informing = false;
            getAvailableTrucks();
        });
}

void warehouse_supplier::getAvailableTrucks()
{
    QList<int> ids;
    for (const UserTruck& truck : User::trucks) {
        const UserTrailer* trailer = User::trailer(truck.trailer_id);
        // Offers trucks that are not for the city, are idle and have a driver and a suitable
        // trailer. The trailer is tested for null before its type is read.
        if (truck.for_city == 0 && views::isIdle(truck) && truck.driver1 > 0 && trailer &&
            supply_->supplier.trailers.contains(QString::number(trailer->type)))
            ids.append(truck.id);
    }
    trucks.clear();
    trucks_.fill(ids);
}

orderView warehouse_supplier::order() const
{
    if (!supply_)
        return {};
    const UserTruck* truck = User::truck(trucks_.selected);
    const UserTrailer* trailer = truck ? User::trailer(truck->trailer_id) : nullptr;
    // Until a truck with a trailer is selected, the label stands in for the length of its leg.
    const QString leg = trailer ? views::distance(float(supply_->legFrom(truck->city))) : labels::truck;
    const float quantity = trailer ? supply_->quantity(*truck, *trailer) : 0;
    // The distance shows the supplier's way plus the truck's leg to it, but the reward counts the
    // first alone: 20 units at 1.5 over 340 km earn 20 * 1.5 * 3 = 90.
    return {companiesSprites::companies(supply_->supplier.company_id),
            views::place(supply_->supplier.city),
            labels::cargoName(supply_->demand.cargo_name),
            views::loadPicture(supply_->supplier.load_type),
            views::ratio(supply_->stock),
            supply_->lastTruckSent ? QString() : views::distance(supply_->distance) + " + " + leg,
            trailer ? views::reward(quantity * supply_->demand.price * views::hundreds(supply_->distance))
                    : views::noAmount,
            trailer != nullptr};
}

truckTile warehouse_supplier::selectedTruck() const
{
    // A strip of just this id reuses the tile building. tiles() drops an unknown id, and value(0)
    // then gives an empty tile.
    return views::tiles({{trucks_.selected}}).value(0);
}

QString warehouse_supplier::truckCity() const
{
    const UserTruck* truck = User::truck(trucks_.selected);
    return truck ? views::place(truck->city) : QString();
}

void warehouse_supplier::loadTruck()
{
    // Passing this also means that there is a supply to read below.
    if (!order().sendable)
        return;
    const int truck = trucks_.selected;
    // Kept to recognise the supply when the reply arrives, as the details may have been closed or
    // opened for another one by then.
    const QString id = supply_->id;
    GLOBAL::online("loadSupplierLongHaul", ENV::URL_LOGISTICS, {{"truck_id", truck}, {"transport_id", id}},
                   "loadTruckWait")
        .modal()
        .announce()
        .then([truck](const Reply& reply) { views::sendOff(truck, reply); })
        .then(this, [=, this](const Reply& reply) {
            trucks_.remove(truck);
            if (!supply_ || supply_->id != id)
                return;
            // With no truck left the details stay open, and order() leaves the distance empty.
            supply_->lastTruckSent = trucks_.ids.isEmpty();
            supply_->stock = views::percentFull(reply.decimal("data.load-available"), reply.decimal("data.load-max"));
        });
}

void warehouse_supplier::closeCloseSupplier()
{
    // The company stays set, so the screen falls back to its demands and not to the list of
    // companies.
    supply_.reset();
    trucks_ = {};
    refresh();
}
