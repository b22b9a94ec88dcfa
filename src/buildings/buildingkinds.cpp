/*
 * Holds the fixed table of what sets the buildings apart and finds a row by type. The list is
 * built on the first call and the same one is handed out by reference from then on, so references
 * to its rows stay valid while the program runs. Captions are kept as pointers to the label
 * variables and not as text, so a reader gets what the label holds when it is read.
 */
#include "buildings/buildingkinds.h"

#include "core/records/catalogue.h"
#include "core/text/labels.h"

// Each row follows the field order of BuildingKind, so a field added in the middle of the struct
// needs a value in every row. The tabs count from the second: in the garage row, trucks, trailers
// and buy are tabs 2, 3 and 4, which is why its actions are called garage.openTab2 and
// garage.openTab4.
const QList<BuildingKind>& buildingKinds()
{
    // clang-format off
    static const QList<BuildingKind> kinds{
        {BuildingType::Warehouse, "warehouse", &labels::warehouse, "inventory_2", "#5A85CC", {-2, 0}, "lvl0_warehouse",
         {{&labels::cargos, "inventory_2"}, {&labels::suppliers, "store"}}},
        {BuildingType::Partnership, "partnership", &labels::partnership, "groups", "#8657DE", {0, -2}, "lvl0_partnership",
         {{&labels::season, "emoji_events"}, {&labels::members, "groups"}, {&labels::wildcards, "style"},
          {&labels::contracts, "assignment"}, {&labels::auctions, "gavel"}, {&labels::settings, "settings"}}},
        {BuildingType::Garage, "garage", &labels::garage, "local_shipping", "#EE8733", {-1, 0}, nullptr,
         {{&labels::trucks, "local_shipping", "garage.openTab2"}, {&labels::trailers, "rv_hookup"},
          {&labels::buy, "shopping_cart", "garage.openTab4"}}, "garage.closePanel"},
        {BuildingType::Dispatcher, "dispatcher", &labels::dispatcher, "alt_route", "#1FA596", {0, -1}, nullptr,
         {{&labels::active_trucks, "local_shipping", "dispatcher_first.checkTutorial"},
          {&labels::premium_table, "table_chart"}, {&labels::map, "map"}, {&labels::transports, "assignment"}}},
        {BuildingType::Service, "service", &labels::service, "build", "#FFC93C", {-1, 1}, "lvl0_service",
         {{&labels::trucks, "local_shipping"}, {&labels::mechanics, "engineering"}, {&labels::jobs, "person_add"}}},
        {BuildingType::Accountancy, "accountancy", &labels::accountancy, "account_balance", "#2F9E68", {1, -1},
         "lvl0_accountancy",
         {{&labels::tax_duty, "request_quote"}, {&labels::bank, "account_balance"}, {&labels::statistics, "pie_chart"},
          {&labels::history_transactions, "receipt_long"}}},
        {BuildingType::Headquarter, "headquarter", &labels::headquarter, "business", "#3A8DDB", {0, 0}, nullptr,
         {{&labels::drivers, "people"}, {&labels::jobs, "person_add", "headquarter.openTab3"}}, "headquarter.closePanel"},
        {BuildingType::FuelStation, "gas_station", &labels::gas_station, "local_gas_station", "#E2503C", {0, 1},
         "lvl0_gas_station", {{&labels::fuel_tanks, "local_gas_station"}, {&labels::available_trucks, "local_shipping"}}},
        {BuildingType::CoffeHouse, "coffee_house", &labels::coffe_house, "local_cafe", "#B4623A", {1, 0},
         "lvl0_coffeehouse", {{&labels::table, "local_cafe"}, {&labels::redeem, "redeem"}}},
    };
    // clang-format on
    return kinds;
}

const BuildingKind& buildingKind(int type)
{
    // An unknown type calls this function again with Headquarter. That row must stay in the table,
    // or the recursion would never end.
    const auto found = std::ranges::find(buildingKinds(), type, &BuildingKind::type);
    return found == buildingKinds().end() ? buildingKind(BuildingType::Headquarter) : *found;
}
