/*
 * Takes pictures of the warehouse's tabs for storage and suppliers, both full and empty. Rows are
 * removed from the session's lists or from the world's database to reach the states that a fresh
 * login does not show.
 */
#include "tests/support/gametest.h"

TEST_F(Gallery, warehouseStorage)
{
    login();
    openBuilding(BuildingType::Warehouse, 2);
    shot("warehouse-storage");
    tap("transportButton#0");
    shot("warehouse-delivery");
    tap("back");
    // Only the session's lists change here, so that the delivery screen opens with nobody to send.
    User::trucks.removeIf([](const UserTruck& truck) { return truck.for_city; });
    User::drivers.removeIf([](const Drivers& driver) { return !driver.truck; });
    tap("transportButton#1");
    shot("warehouse-delivery-nobody");
    world.sql("DELETE FROM consignments");
    openBuilding(BuildingType::Warehouse, 2);
    shot("warehouse-empty");
}

TEST_F(Gallery, warehouseSuppliers)
{
    login();
    openBuilding(BuildingType::Warehouse, 3);
    shot("warehouse-companies");
    // The tile is named after the firm, so the lowest firm trading in the player's city is looked
    // up in the database.
    tap("company" +
        world.sql(QString("SELECT MIN(firm) FROM local_trades WHERE city = %1").arg(User::company.city_id)));
    shot("warehouse-demands");
    tap("findSupplier#0");
    shot("warehouse-supply");
    tap("back");
    // Trucks whose trailer the session does not know are left out, not read from nowhere.
    User::trailers.clear();
    tap("findSupplier#1");
    EXPECT_TRUE(shown("noTrucks"));
    tap("toggleInfo");
    shot("warehouse-supply-info");
}
