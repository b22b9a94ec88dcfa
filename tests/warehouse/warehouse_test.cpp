/*
 * Checks the warehouse's figures by themselves, then follows one supply through the whole game.
 * The supply is fetched by long haul, stored, delivered in the city and paid. The second test sets
 * up its own trade in the database, drives the screens by taps and moves the clock with jump,
 * logging in again after each jump so that the session takes up what happened meanwhile.
 */
#include "tests/support/gametest.h"
#include "warehouse/warehouse_storage.h"
#include "warehouse/warehouse_supplier.h"

#include <QQuickItem>

using WarehouseRows = CoreTest;
using WarehouseTabs = GameTest;

TEST_F(WarehouseRows, FiguresFollowTheUnitsAndTheEdges)
{
    // 171 of 200 is 85.5 percent, shown as 86% and flagged as high, while exactly 85 is not. At
    // 14% the flag for low is set.
    EXPECT_EQ(views::ratio(views::percentFull(171, 200)), (ratioView{"86%", true, false}));
    EXPECT_EQ(views::ratio(views::percentFull(170, 200)), (ratioView{"85%", false, false}));
    EXPECT_EQ(views::ratio(views::percentFull(28, 200)), (ratioView{"14%", false, true}));
    // A capacity of zero gives the empty view and no division.
    EXPECT_EQ(views::ratio(views::percentFull(1, 0)), ratioView());
    // Halves go to the even hundred: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(views::hundreds(250), 2);
    EXPECT_EQ(views::hundreds(350), 4);
    // A round trip in a 7.5 t truck; the last one comes out a minute short in single precision.
    for (const auto& [kilometres, time] : {std::pair{20, "~0h 60m"}, {21, "~1h 3m"}, {42, "~2h 6m"}})
        EXPECT_EQ(views::tripTime(kilometres, ENV::city_trucks_speed_avg[0]), time) << kilometres;
    // The edge lies between 97 and 97.5 of 100.
    EXPECT_TRUE(eachCompanyDepositTransport::of({.max = 100, .available = 97}).needed);
    EXPECT_FALSE(eachCompanyDepositTransport::of({.max = 100, .available = 97.5F}).needed);

    // It pulls 20 tonnes.
    const UserTruck truck{.rating = 4, .cc = 20};
    const UserTrailer trailer{.capacity = 24, .volume = 90, .europal = 33};
    // The truck's 20 tonnes are the limit each time, not the trailer: 20 of its 24 tonnes, 20 /
    // 0.8 = 25 of its 33 pallets, 20 / 0.25 = 80 of its 90 in volume. An unknown load type gives
    // 0.
    for (const auto& [type, quantity] : {std::pair{"t", 20.F}, {"p", 25.F}, {"v", 80.F}, {"c", 0.F}}) {
        const Supply supply{.supplier = {.load_type = type, .weight_pal = 800, .weight_vol = 250}};
        EXPECT_EQ(supply.quantity(truck, trailer), quantity) << type;
    }

    ENV::metric = false;
    // The price per kilometre becomes one per mile: 1.24 x 1.609 is about 2.00. Below, 3.5 tonnes
    // x 2205 are 7717.5 pounds.
    EXPECT_TRUE(eachCompanyDepositTransport::of({.price = 1.24F}).price.startsWith("2.00 "));
    const auto row = eachWarehouseStorage::of({.load_type = "t", .weight = 3.5F});
    EXPECT_EQ(row.weight, "7717.5 " + labels::tUnit);
    EXPECT_EQ(row.supply, "4");
}

TEST_F(WarehouseTabs, ASupplyIsFetchedAndDeliveredInTheCity)
{
    login();
    // Every trailer now takes 9 pallets and all drivers and trucks are fit to go, so the amounts
    // below do not depend on the world's starting data.
    for (const char* statement :
         {"DELETE FROM consignments", "DELETE FROM local_trades", "UPDATE trailers SET europal = 9",
          "UPDATE drivers SET rating = 1, energy_left = 100, blocked_finish = 0",
          "UPDATE trucks SET rating = 1, next_control = 2000000000, damaged = '', blocked_finish = 0"})
        world.sql(statement);
    world.sql(QString("INSERT INTO local_trades (id, world_id, city, firm, far_city, cargo_id, price, capacity, held, "
                      "supplier_city, supplier_firm, supplier_capacity, supplier_held, updated_at) "
                      "SELECT 7, world_id, city_id, 1, 7, 3, 30, 100, 10, 17, 21, 100, 100, %1 FROM companies "
                      "WHERE id = %2")
                  .arg(startTime)
                  .arg(User::company.id));
    // The statements went past the session, which has to load the changed rows before a truck is
    // picked.
    relogin();
    const int hauler = User::trucks[0].id;
    openBuilding(BuildingType::Warehouse, 2);
    EXPECT_TRUE(shown("noStorage"));
    tap("tab3");
    tap("company1");
    tap("findSupplier");
    // Berlin is a good 500 km by road from Frankfurt.
    EXPECT_THAT(texts("reward"), testing::Contains("+ 1,350 EUR"));
    tap("send");
    EXPECT_EQ(network.last("loadSupplierLongHaul"), (Form{{"truck_id", hauler}, {"transport_id", 7}}));
    EXPECT_EQ(User::truck(hauler)->action, "LongHaulLoad-ThenReturn");
    // The supplier held 100 of 100 and the trailer took 9.
    EXPECT_THAT(texts("ratio"), testing::Contains("91%"));
    EXPECT_FALSE(shown(QString("truckSupplier%1").arg(hauler)));

    // Long enough for the truck to load and return, so that the 9 are in storage.
    jump(30h);
    relogin();
    openBuilding(BuildingType::Warehouse, 2);
    EXPECT_EQ(text("WarehouseCargo-1-3/supply"), "9");
    const auto driver = std::ranges::find(User::drivers, 0, &Drivers::truck);
    const int driverId = driver->id;
    // Changed in the session alone: at 39 the indicator shows the cross, yet the request below
    // still names this driver.
    driver->energy_left = 39;
    tap("transportButton");
    EXPECT_EQ(item(QString("driverSupplier%1/worksIndicator").arg(driverId))->property("icon"), "close");
    // 10 km each way make the round trip of 20 km that takes 60 minutes in the test above.
    EXPECT_THAT(texts("demandDetails"), testing::IsSupersetOf({"10 km", "~0h 60m", "+ 600 EUR"}));
    const int van = std::ranges::find(User::trucks, 1, &UserTruck::for_city)->id;
    tap("send");
    EXPECT_EQ(network.last("loadCityTruck"),
              (Form{{"truck_id", van}, {"driver_id", driverId}, {"cargo_id", 3}, {"company_id", 1}}));
    // The first load took 4 of the 9, and the second send clears the remaining 5.
    EXPECT_THAT(texts("stored"), testing::Contains("5"));
    tap("send");
    EXPECT_TRUE(shown("noStorage"));
    expectAgreesWithFreshLogin();

    // Two hours outlast the round trip, so the driver is free of his truck again and the
    // deliveries are booked.
    jump(2h);
    relogin();
    EXPECT_EQ(User::driver(driverId)->truck, 0);
    openBuilding(BuildingType::Accountancy, 5);
    EXPECT_THAT(texts("transactions"), testing::IsSupersetOf({"+600 EUR", "+1,500 EUR"}));
}
