/*
 * Sends truck orders to the server and brings the local records in line with the outcome. The ids
 * are captured when an order goes out, so a later change of the ticks does not matter, and ids
 * without a record are skipped. Returning home goes through startRoute, which hands the reply to
 * takeOver for each truck.
 */
#include "dispatch/trucks/orders.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/labels.h"

#include <QSet>

namespace orders {
namespace {

void forEach(const TruckIds& ids, const std::function<void(UserTruck&)>& change)
{
    for (const int id : ids) {
        if (auto* truck = User::truck(id))
            change(*truck);
    }
}

void returnRoute(UserTruck& truck)
{
    // The truck turns round where it is: the ends of the leg swap, and the distance already driven
    // becomes the distance left. Of 100 with 30 remaining, 70 remain afterwards.
    std::swap(truck.city, truck.route_destination);
    truck.route_remaining = float(truck.route_distance) - truck.route_remaining;
}

void unloadCargo(UserTruck& truck)
{
    truck.transport_id = truck.transport_city = 0;
    truck.transport_cargo = truck.transport_type = QString();
    truck.transport_cantity = 0;
    truck.transport_revenue = 0;
}

void returnToHome(const TruckIds& trucks)
{
    QSet<int> origins;
    forEach(trucks, [&](const UserTruck& truck) { origins.insert(truck.city); });
    // The reply describes one leg, which is right for only one of the origins.
    startRoute(trucks, User::company.city_id, "returnToHome", [apart = origins.size() > 1] {
        if (apart)
            emit entries().startUpdate();
    });
}

} // namespace

void checkFuel(const TruckIds& trucks, int style, const messages::Action& proceed)
{
    constexpr qint64 priceOfRefill = 500;
    bool dry = false;
    forEach(trucks, [&](const UserTruck& truck) { dry |= truck.fuel_left == 0; });
    // Style 0 needs no fuel and passes without a question. For a higher style with one empty tank,
    // 499 of money brings up the popup, whose action is still `proceed`, while 500 runs it at
    // once.
    if (dry && style > 0 && User::company.money < priceOfRefill)
        messages::printDialogPopup(proceed, {}, labels::no_money_for_gas, labels::ok);
    else
        proceed();
}

void setDrivingStyle(const TruckIds& trucks, int style)
{
    forEach(trucks, [style](UserTruck& truck) { truck.driving_style = style; });
}

void reverseRoute(const TruckIds& trucks)
{
    GLOBAL::online("reverseRoute", ENV::URL_LOGISTICS, {{"trucks", joined(trucks)}}, "reverseRoute")
        .modal()
        .then([trucks](const Reply&) { forEach(trucks, returnRoute); });
}

void switchDriver(const TruckIds& trucks)
{
    forEach(trucks, [](UserTruck& truck) {
        if (truck.driver2 != 0)
            std::swap(truck.driver1, truck.driver2);
    });
}

void askReturnToHome(const TruckIds& trucks)
{
    const City home = ENV::city(User::company.city_id);
    if (home.id == 0)
        return;
    messages::printDialogPopup(
        [trucks] { returnToHome(trucks); }, labels::return_to_home_title,
        QString(labels::return_to_home_info).replace("%city%", home.name + " (" + home.country + ")"), labels::ok);
}

void startRoute(const TruckIds& trucks, int city, const QString& block, const std::function<void()>& done)
{
    GLOBAL::online("startRoute", ENV::URL_LOGISTICS, {{"trucks", joined(trucks)}, {"city_to", city}}, block)
        .modal()
        .then([trucks, done](const Reply& reply) {
            // The trucks all take the same three values, because the reply holds a single leg.
            for (const int id : trucks)
                takeOver(id, reply.at("data.truck"), {"route_destination", "route_distance", "route_remaining"});
            if (done)
                done();
        });
}

void settle(const TruckIds& trucks, qint64 money, const Reply& reply)
{
    // The cargo is gone whatever the reply holds, and must not be offered for unloading again.
    forEach(trucks, unloadCargo);
    User::company.money += money;
    // The guard refreshes the header even when the read below throws, since the money has been
    // added by then.
    const auto header = qScopeGuard(UI::updateHeader);
    reply.at("data.exp").readInto(User::me, {"current_score", "level", "next_level", "total_score"});
}

void takeOver(int truck, const Json& values, const Fields& fields)
{
    try {
        // Only a successful read returns here. A truck without a record and an unreadable value
        // both fall through to the fleet update.
        if (auto* record = User::truck(truck))
            return values.readInto(*record, fields);
    } catch (const Unreadable& failure) {
        qCritical("Truck %d: %s", truck, failure.what());
    }
    emit entries().startUpdate();
}

} // namespace orders
