/*
 * Lists the trucks that stand in the company's city and lack fuel, and refuels one of them from a
 * station tank. openTrucksTab picks the ids once, while a row looks its truck up again whenever it
 * needs it and so follows changes in the fleet. The slider's share of the missing fuel gives both
 * the amount shown and the amount sent.
 */
#include "fleet/fuel/gas_station_trucks.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "fleet/fuel/gastanks.h"

namespace {

float missingFuel(const UserTruck& truck)
{
    return float(truck.tank) - truck.fuel_left;
}

} // namespace

void gas_station_trucks::openTrucksTab()
{
    gasTanks::clean();
    choices_.clear();
    // This reorders the shared fleet list itself, so other screens that read User::trucks see the
    // new order too. Trucks that lack the same amount keep their order.
    std::ranges::stable_sort(User::trucks, std::greater(), missingFuel);
    QList<recordRow> thirsty;
    for (const auto& truck : std::as_const(User::trucks)) {
        // With a tank of 400 litres, 399 left is too full to be listed and 398.5 still qualifies.
        if (truck.city == User::company.city_id && truck.route_destination == 0 && missingFuel(truck) > 1)
            thirsty.append(recordRow{truck.id});
    }
    rows.show(std::move(thirsty));
}

UserTruck eachOwnGasStationTruck::record() const
{
    const auto* own = User::truck(truckId);
    // The copy spares callers a null check.
    return own ? *own : UserTruck();
}

double eachOwnGasStationTruck::fuel() const
{
    return format::share(record().fuel_left, record().tank);
}

QString eachOwnGasStationTruck::fuelLevel() const
{
    return labels::fuel + " " + figures::whole(float(fuel() * 100)) + "%";
}

QStringList eachOwnGasStationTruck::tanks() const
{
    QStringList options;
    for (const auto& tank : gasTanks::read()) {
        // The size is read before the append, so the first tank gets number 1. Empty tanks stay in
        // the list, because the position of an option is the pump index that clickRefill turns
        // into a key.
        options.append(labels::tank + " " + QString::number(options.size() + 1) + " (" +
                       figures::whole(units::fuel(std::floor(tank.left))) + " " + labels::lUnit + ")");
    }
    return options;
}

float eachOwnGasStationTruck::chosenLitres() const
{
    // With 300 litres missing, a slider at 0.5 gives 150.
    return missingFuel(record()) * float(slider());
}

QString eachOwnGasStationTruck::refillAmount() const
{
    return figures::whole(std::ceil(units::fuel(chosenLitres()))) + " " + labels::lUnit;
}

void eachOwnGasStationTruck::openRefillPanel()
{
    // The slider starts from 0 at each opening, while the pump chosen earlier stays.
    choice().slider = 0;
    setState(choice().refillPanel, true);
}

void eachOwnGasStationTruck::clickRefill()
{
    // Worked out once, so that the request and its handler use the same amount even if the slider
    // moves before the reply.
    const qint64 litres = format::toWhole(chosenLitres());
    GLOBAL::online("refillTruck", ENV::URL_LOGISTICS,
                   {{"truck_id", truckId}, {"gas_amount", litres}, {"fuel_pump", gasTanks::key(pump())}},
                   "clickRefillWait")
        .busy(refilling_)
        .then([id = truckId, litres](const Reply&) {
            // A fleet update may have brought the new level already.
            if (auto* own = User::truck(id))
                own->fuel_left = std::min(own->fuel_left + float(litres), float(own->tank));
        })
        .then([](const Reply& reply) { gasTanks::store(reply, "data.company_tanks"); })
        .then(this, [this](const Reply&) { openInfoPanel(); })
        // The row may have been scrolled out of sight meanwhile; the tab keeps its face.
        .then(tab, [tab = tab, id = truckId](const Reply&) { tab->choiceOf(id).refillPanel = false; });
    refresh();
}
