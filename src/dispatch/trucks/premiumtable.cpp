/*
 * Runs the actions of the premium table on the trucks ticked in it. Loading, routing, unloading,
 * servicing and switching drivers pass through allows, which wants an active table, at least one
 * tick and trucks that qualify. Replies work on a copy of the ids, because the ticks may change
 * while a request is out. Driving styles go through the shared selection instead: openDrivingStyle
 * or stopAllTrucks stores the ids there, and changeDrivingStyle reads them back, so one of the two
 * has to come first.
 */
#include "dispatch/trucks/premiumtable.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "dispatch/jobs/transportslist.h"
#include "dispatch/maps/worldmap.h"
#include "dispatch/trucks/orders.h"

namespace {

constexpr char stylePanel[] = "Dispatch/StylePanel";

void doChangeDrivingStyle(const TruckIds& trucks, int styleID)
{
    GLOBAL::online("custom/drivingStyle.php", ENV::URL_LOGISTICS,
                   {{"trucks", joined(trucks)}, {"driving_style", styleID}}, "doChangeDrivingStyle")
        .then([trucks](const Reply& reply) {
            // The records take the style that the server reports, not the one that was asked for.
            // If it cannot be read, the exception leaves before the panel is closed.
            orders::setDrivingStyle(trucks, reply.integer("data.driving_style"));
            Panels::close(stylePanel);
        });
}

} // namespace

bool dispatcher_premium::active() const
{
    // The table still counts as active in the very second in which it runs out.
    return User::me.premium_table >= GLOBAL::server_time;
}

QString dispatcher_premium::offer() const
{
    return QString(labels::buy_premium_table).replace("%price%", QString::number(ENV::DIAMONDS_FOR_PREMIUM_TABLE));
}

bool dispatcher_premium::noTrucks() const
{
    return std::ranges::none_of(std::as_const(User::trucks), [](const UserTruck& truck) { return truck.driver1 > 0; });
}

void dispatcher_premium::printList()
{
    trucks_selected.clear();
    rows.clear();
}

void dispatcher_premium::check(int truck, bool on)
{
    if (!on)
        trucks_selected.removeOne(truck);
    else if (!trucks_selected.contains(truck))
        trucks_selected.append(truck);
    refresh();
}

void dispatcher_premium::checkAll(bool on)
{
    for (const auto& row : rows.all()) {
        if (!row.selected)
            trucks_selected.append(row.id);
    }
    // Unticking empties the whole list, including what the loop has just added.
    if (!on)
        trucks_selected.clear();
    refresh();
}

bool dispatcher_premium::allows(Batch action) const
{
    // The test for an empty list is needed here because qualify accepts one.
    return active() && !trucks_selected.isEmpty() && qualify(trucks_selected, action);
}

void dispatcher_premium::loadAll()
{
    if (allows(Batch::Load))
        transports_list::printTransports(trucks_selected);
}

void dispatcher_premium::routeAll()
{
    // The map starts from the first truck's city. Once qualify has passed, that truck has a record
    // and the others stand in the same city.
    if (allows(Batch::Route))
        WorldMap::openMap(User::truck(trucks_selected.first())->city, trucks_selected);
}

void dispatcher_premium::reverseRoute()
{
    if (active() && qualify(trucks_selected, Batch::Reverse))
        orders::reverseRoute(trucks_selected);
}

void dispatcher_premium::unloadAll()
{
    if (!allows(Batch::Unload))
        return;
    GLOBAL::online("unloadTruck", ENV::URL_LOGISTICS, {{"trucks", joined(trucks_selected)}}, "unloadAll")
        .modal()
        .then([trucks = trucks_selected](const Reply& reply) {
            bool readable = false;
            const qint64 money = reply.text("data.money").toLongLong(&readable);
            // The trucks are emptied before an unreadable amount is reported. In that case
            // toLongLong has returned 0, so no money is added, and the throw keeps the success
            // message from showing.
            orders::settle(trucks, money, reply);
            if (!readable)
                throw Unreadable("data.money");
            messages::printSuccess(QString(labels::selected_trucks_unloaded)
                                       .replace("%money%", format::money(money))
                                       .replace("%exp%", reply.text("data.total_exp")));
        });
}

void dispatcher_premium::serviceAll()
{
    if (!allows(Batch::Service))
        return;
    GLOBAL::online("emergencyRepairAllTrucks", ENV::URL_LOGISTICS, {{"trucks", joined(trucks_selected)}}, "serviceAll")
        .modal()
        .then([](const Reply&) { emit entries().startUpdate(); });
}

void dispatcher_premium::switchAllDrivers()
{
    if (!allows(Batch::SwitchDrivers))
        return;
    GLOBAL::online("custom/switchDrivers.php", ENV::URL_LOGISTICS, {{"trucks", joined(trucks_selected)}},
                   "switchAllDrivers")
        .modal()
        .then([trucks = trucks_selected](const Reply&) { orders::switchDriver(trucks); })
        .failed([](const Reply& reply) {
            // The server may have switched some of them before it refused.
            if (reply.refusal())
                emit entries().startUpdate();
        });
}

void dispatcher_premium::stopAllTrucks()
{
    if (!active())
        return;
    // changeDrivingStyle takes its trucks from the shared selection, so the ticks must be stored
    // there first.
    selection().selectedTruckID = trucks_selected;
    changeDrivingStyle(0);
}

void dispatcher_premium::askReturnToHome()
{
    orders::askReturnToHome(trucks_selected);
}

void dispatcher_premium::openDrivingStyle(int truck)
{
    if (!active())
        return;
    // Truck 12 gives the list {12}, and 0 gives the ticked trucks. The same list is stored for
    // changeDrivingStyle, which runs once a style is picked.
    const TruckIds trucks = selection().selectedTruckID = truck ? TruckIds{truck} : trucks_selected;
    if (!trucks.isEmpty() && qualify(trucks, Batch::Style))
        Panels::open(stylePanel, {{"table", QVariant::fromValue(this)}});
}

void dispatcher_premium::changeDrivingStyle(int styleID)
{
    if (const TruckIds trucks = selection().selectedTruckID; active() && !trucks.isEmpty())
        orders::checkFuel(trucks, styleID, [trucks, styleID] { doChangeDrivingStyle(trucks, styleID); });
}

void dispatcher_premium::extendPremiumTable()
{
    GLOBAL::online("extendPremium", ENV::URL_LOGISTICS, {{"feature", "table"}}, "extendPremiumTableWait")
        .modal()
        .then([](const Reply& reply) {
            User::me.premium_table = reply.whole("data.time");
            User::me.diamonds -= ENV::DIAMONDS_FOR_PREMIUM_TABLE;
            messages::printSuccess("SUCCESS");
            UI::updateHeader();
        });
}
