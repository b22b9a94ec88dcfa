/*
 * Works out the rows of figures shown for a building. stats_list() picks one function by building
 * type, and that function joins captions and icons with values from the level tables in ENV, the
 * company's lists in User and the server clock. The tables are read through entry(), with level -
 * 1 for what holds now and level for what the next level brings. Wording functions turn a table
 * number into text with its unit, so entry() need not know what it prints. No figure is kept
 * between calls.
 */
#include "buildings/overview/statistics.h"

#include "core/global.h"
#include "core/session/busy.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

using Statistics = QList<statistic>;
using Wording = std::function<QString(int)>;

// Shown where there is no value, such as the next level's figure at the top level, or the time
// since something that has never happened.
constexpr char none[] = "- - -";
constexpr char limitIcon[] = "speed";
constexpr char nextIcon[] = "trending_up";

// Takes an index counted from 0. For a table of five levels, a building at level 5 reads index 4
// for the current figure, while index 5 is not there and gives the dashes instead of a read past
// the end.
template <class Table>
QString entry(const Table& table, int index, const Wording& wording)
{
    return table.has(index) ? wording(table[index]) : none;
}

Wording plain(const QString& suffix = {})
{
    // The suffix is captured by value because the returned function is used after the argument has
    // gone.
    return [suffix](int value) { return QString::number(value) + suffix; };
}

Wording grouped(const QString& suffix = {})
{
    return [suffix](int value) { return format::grouped(value) + suffix; };
}

template <class Records, class Test>
QString count(const Records& records, Test test)
{
    return QString::number(std::ranges::count_if(records, test));
}

QString timeSince(qint64 stamp)
{
    // A stamp that lies ahead of the server clock counts as just now, not as a negative time.
    const qint64 passed = std::max<qint64>(0, GLOBAL::server_time - stamp);
    // A stamp of 0 means that it has never happened; without this test it would be shown as the
    // days since 1970.
    if (stamp == 0)
        return none;
    // Whole units, rounded down: 7199 seconds are 1 hour, 86400 up to 172799 are one day, and
    // 259200 are 3 days.
    if (passed < 86400)
        return QString::number(passed / 3600) + " " + labels::hours;
    return passed < 172800 ? labels::one_day : QString::number(passed / 86400) + " " + labels::days;
}

// Makes a caption of two lines. The heading names the fleet, so that the same caption can be used
// for both fleets without confusion.
QString under(const QString& heading, const QString& caption)
{
    return heading.toUpper() + "\n" + caption;
}

// A destination of 0 means that the truck has no route. The other truck tests build on this one.
bool onRoute(const UserTruck& truck)
{
    return truck.route_destination != 0;
}

// The city alone is not enough: a truck that is on a route can still have the home city as its
// city, and warehouse_first() counts such city trucks as delivering.
bool standsAtHome(const UserTruck& truck)
{
    return truck.city == User::company.city_id && !onRoute(truck);
}

// for_city picks the fleet: 0 for the long-haul trucks, 1 for the city trucks. The test is asked
// only about trucks of that fleet.
QString countTrucks(int for_city, const std::function<bool(const UserTruck&)>& test)
{
    return count(User::trucks, [&](const UserTruck& truck) { return truck.for_city == for_city && test(truck); });
}

Statistics headquarter_first(int level)
{
    // A driver's truck is 0 while he has none, so each driver falls into exactly one of the two
    // counts below.
    const auto& table = ENV::headquarter_levels;
    return {{labels::level_limit, entry(table, level - 1, plain(" " + labels::drivers)), limitIcon},
            {labels::drivers_on_trucks, count(User::drivers, [](auto& d) { return d.truck != 0; }), "local_shipping"},
            {labels::free_drivers, count(User::drivers, [](auto& d) { return d.truck == 0; }), "people"},
            {labels::next_level, entry(table, level, plain()), nextIcon},
            {labels::last_advenced_hired_driver, timeSince(User::me.last_driver), "history"}};
}

Statistics garage_first(int level)
{
    const auto trucks = plain(" " + labels::trucks);
    // Accepts every truck, so that countTrucks() goes by the fleet alone.
    const auto any = [](const UserTruck&) { return true; };
    return {{labels::level_limit, entry(ENV::garage_levels, level - 1, trucks), limitIcon},
            {labels::long_haul_trucks, countTrucks(0, any), "local_shipping"},
            {labels::city_trucks, countTrucks(1, any), "location_city"},
            {labels::next_level, entry(ENV::garage_levels, level, trucks), nextIcon},
            {labels::last_advenced_truck_bought, timeSince(User::me.last_truck), "history"}};
}

Statistics dispatcher_first(int level)
{
    // The sign of driving_style splits the trucks on a route: above 0 they move, at 0 or below
    // they stand. With those in a city this covers each long-haul truck once. Loaded trucks are
    // counted across all three groups, so the four figures can add up to more than the fleet.
    const auto moving = [](const UserTruck& truck) { return onRoute(truck) && truck.driving_style > 0; };
    const auto stopped = [](const UserTruck& truck) { return onRoute(truck) && truck.driving_style <= 0; };
    const auto loaded = [](const UserTruck& truck) { return !truck.transport_cargo.isEmpty(); };
    const auto& longHaul = labels::long_haul_trucks;
    return {{labels::level_limit_routed, entry(ENV::dispatcher_levels, level - 1, plain()), limitIcon},
            {labels::next_level_limit_routed, entry(ENV::dispatcher_levels, level, plain()), nextIcon},
            {under(longHaul, labels::in_route), countTrucks(0, moving), "local_shipping"},
            {under(longHaul, labels::stopped_trucks), countTrucks(0, stopped), "pause"},
            {under(longHaul, labels::in_city), countTrucks(0, std::not_fn(onRoute)), "place"},
            {under(longHaul, labels::loaded_trucks), countTrucks(0, loaded), "inventory_2"},
            {under(labels::city_trucks, labels::in_route), countTrucks(1, onRoute), "local_shipping"},
            {under(labels::city_trucks, labels::in_city), countTrucks(1, std::not_fn(onRoute)), "location_city"}};
}

Statistics service_first(int level)
{
    // The table values are percentages. The trucks at home are counted over both fleets here, as
    // standsAtHome goes straight to count() and not through countTrucks().
    return {{labels::actual_level_execution_time, entry(ENV::service_levels, level - 1, plain("%")), limitIcon},
            {labels::next_level_execution_time, entry(ENV::service_levels, level, plain("%")), nextIcon},
            {labels::hired_mechanics, QString::number(User::mechanics.size()), "engineering"},
            {labels::busy_mechanics, count(User::mechanics, busy::is<Mechanics>), "build"},
            {labels::trucks_in_garage, count(User::trucks, standsAtHome), "local_shipping"},
            {labels::last_advenced_mechanic_bought, timeSince(User::me.last_mechanic), "history"}};
}

Statistics gas_station_first(int level)
{
    // Takes litres and converts them to the unit shown. When entry() uses it as a Wording it
    // passes one number only, so table values have no decimals.
    const auto fuel = [](float litres, int decimals = 0) {
        return format::fixed(units::fuel(litres), decimals) + " " + labels::lUnit;
    };
    // Each truck at home adds the whole litres that its tank lacks: a tank of 600 with 550.4 left
    // adds 49. Trucks elsewhere or on a route add 0. The sum stays in litres and is converted
    // once, at the end, with one decimal when the units are not metric.
    float missing = 0;
    for (const auto& truck : std::as_const(User::trucks))
        missing += standsAtHome(truck) ? std::floor(float(truck.tank) - truck.fuel_left) : 0;

    return {{labels::current_level_fuel, entry(ENV::gas_levels, level - 1, fuel), limitIcon},
            {labels::next_level_fuel, entry(ENV::gas_levels, level, fuel), nextIcon},
            {labels::trucks_in_garage, count(User::trucks, standsAtHome) + " " + labels::trucks, "local_shipping"},
            {labels::needed_fuel, fuel(missing, ENV::metric ? 0 : 1), "local_gas_station"}};
}

// Seats and friends come from two tables that are read at the same level, so each of them can run
// out on its own and show dashes.
Statistics coffee_shop_first(int level)
{
    return {{labels::current_level_seats, entry(ENV::coffee_levels, level - 1, grouped()), "event_seat"},
            {labels::current_level_friends, entry(ENV::coffee_friends_levels, level - 1, grouped()), "people"},
            {labels::next_level_seats, entry(ENV::coffee_levels, level, grouped()), nextIcon},
            {labels::next_level_friends, entry(ENV::coffee_friends_levels, level, grouped()), nextIcon},
            {labels::sold_coffees, none, "local_cafe"}};
}

Statistics warehouse_first(int level)
{
    const auto weight = [](int tonnes) { return format::fixed(units::weight(float(tonnes)), 0) + labels::tUnit; };
    // This is not the opposite of standsAtHome: a city truck whose city is not the home city is in
    // neither of the two counts.
    const auto delivering = [](const UserTruck& truck) {
        return truck.city == User::company.city_id && onRoute(truck);
    };
    // Compares the truck's action with the whole text, so the two names below must match the
    // records to the letter. The action alone decides; for_city is not tested.
    const auto doing = [](const char* action) {
        return count(User::trucks, [action](const UserTruck& truck) { return truck.action == action; });
    };
    return {{labels::deposit_aprox_limit, entry(ENV::warehouse_levels, level - 1, weight), limitIcon},
            {labels::next_level_limit, entry(ENV::warehouse_levels, level, weight), nextIcon},
            {under(labels::city_trucks, labels::in_route), countTrucks(1, delivering), "local_shipping"},
            {under(labels::city_trucks, labels::stopped_trucks), countTrucks(1, standsAtHome), "pause"},
            {under(labels::long_haul_trucks, labels::to_supplier), doing("LongHaulLoad-ThenReturn"), "store"},
            {under(labels::long_haul_trucks, labels::to_deposit), doing("LongHaulReturnWithCargo"), "inventory_2"}};
}

Statistics accountancy_first(int level)
{
    return {{labels::tax_current_level, entry(ENV::accountancy_levels, level - 1, grouped("%")), limitIcon},
            {labels::tax_next_level, entry(ENV::accountancy_levels, level, grouped("%")), nextIcon},
            {labels::next_tax, none, "event"},
            {labels::all_paid_taxes, none, "receipt_long"}};
}

Statistics partnership_first(int level)
{
    return {{labels::members_limit, entry(ENV::part_levels, level - 1, grouped()), "groups"},
            {labels::next_level_members, entry(ENV::part_levels, level, grouped()), nextIcon}};
}

} // namespace

QList<statistic> stats_list(int type, int level)
{
    // Pairs each building type with its function. A type that is missing here gets an empty list,
    // so a new building needs a row of its own.
    constexpr std::pair<int, Statistics (*)(int)> byType[] = {
        {BuildingType::Headquarter, headquarter_first}, {BuildingType::Garage, garage_first},
        {BuildingType::Dispatcher, dispatcher_first},   {BuildingType::Service, service_first},
        {BuildingType::FuelStation, gas_station_first}, {BuildingType::Partnership, partnership_first},
        {BuildingType::Warehouse, warehouse_first},     {BuildingType::Accountancy, accountancy_first},
        {BuildingType::CoffeHouse, coffee_shop_first}};
    // The level test also guards the functions above: they read index level - 1, which would be
    // negative for a building that is not built.
    for (const auto& [known, statistics] : byType) {
        if (known == type && level > 0)
            return statistics(level);
    }
    return {};
}
