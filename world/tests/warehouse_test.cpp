/*
 * Runs both halves of the warehouse trade in one small set-up: a long-haul truck fetches goods
 * from a supplier, and a city truck takes stored ones to a firm. The constructor prepares both
 * journeys so that they succeed. The tests then either break one condition at a time or move the
 * company while the journeys are under way.
 */
#include "world/tests/world_test.h"
#include "world/warehouse/trade.h"

namespace world::warehouse {
namespace {

class Warehouse : public WorldTest {
protected:
    Warehouse()
    {
        db.run("UPDATE buildings SET level = 1 WHERE company_id = ?", anna.id);
        apples = db.insert(Trade{.world_id = anna.world.id,
                                 .city = berlin,
                                 .firm = 1,
                                 .cargo_id = 3,
                                 .capacity = 100,
                                 .supplier_city = anna.world.citiesNear(berlin, 1)[0].id,
                                 .supplier_capacity = 100,
                                 .supplier_held = 100,
                                 .updated_at = now});
        Dice dice{1};
        // The plate is set before the truck is stored, and assigning the result back gives the
        // members the ids that fetch and deliver send.
        for (Truck* truck : {&hauler, &van}) {
            truck->plate = "B 1";
            *truck = anna.add(*truck);
        }
        Driver driver = anna.add(makeDriver(dice, 1));
        seatDriver(anna, hauler, driver);
        Trailer trailer = anna.add(makeTrailer(anna, 1));
        attachTrailer(anna, hauler, trailer);
        // Left without a seat, because the van's delivery refuses a driver who already has a
        // truck.
        spare = anna.add(makeDriver(dice, 1)).id;
        anna.add(Consignment{.trade = apples.id, .quantity = 5});
    }

    Answer fetch() { return anna.post("loadSupplierLongHaul", {{"truck_id", hauler.id}, {"transport_id", apples.id}}); }
    // Names the trade by cargo 3 and firm 1, the values `apples` was inserted with, where fetch
    // uses its id.
    Answer deliver()
    {
        return anna.post("loadCityTruck",
                         {{"truck_id", van.id}, {"driver_id", spare}, {"cargo_id", 3}, {"company_id", 1}});
    }

    // Declared before the trucks, because their initialisers use it.
    Client anna = newcomer("anna");
    Truck hauler = makeTruck(anna, 1);
    Truck van = makeTruck(anna, 13);
    Int spare = 0;
    Trade apples;
};

TEST_F(Warehouse, RefusesWhatCannotLeave)
{
    const struct {
        Sql fault;
        bool city;
        const char* message;
    } cases[]{{"UPDATE consignments SET quantity = 30", false, "warehouse_full"},
              {"UPDATE local_trades SET held = 97.5", false, "supply_not_needed"},
              {"UPDATE local_trades SET supplier_held = 2", false, "supplier_sold_out"},
              {"UPDATE local_trades SET cargo_id = 39", false, "crew_lacks_licence"},
              {"UPDATE local_trades SET city = 1", false, "not_found"},
              {"UPDATE trailers SET type = 4", false, "trailer_does_not_suit"},
              {"UPDATE trucks SET company_id = 0", false, "not_yours"},
              {"UPDATE trucks SET next_control = 1", true, "maintenance_overdue"},
              {"UPDATE trucks SET for_city = 0", true, "only_city_trucks"},
              {"UPDATE trucks SET route_destination = 1", true, "city_truck_away"},
              {"UPDATE trucks SET rating = 2", true, "city_driver_unfit"},
              {"UPDATE drivers SET energy_left = 39", true, "city_driver_unfit"},
              {"UPDATE drivers SET truck = 1", true, "city_driver_taken"},
              {"DELETE FROM consignments", true, "not_found"},
              {"UPDATE buildings SET level = 0 WHERE building_type = 8", true, "building_needed"}};
    for (const auto& each : cases) {
        // The fault and its request share one transaction that the exception rolls back, so the
        // next case starts from the working set-up again. This also restores other companies'
        // rows, which an update without WHERE reaches.
        const auto tryOut = [&] {
            db.run(each.fault);
            EXPECT_TRUE((each.city ? deliver() : fetch()).refused(each.message)) << each.fault.text;
            throw std::runtime_error("undo");
        };
        EXPECT_THROW(db.atomically(tryOut), std::runtime_error);
    }
    // Both succeed once the faults are undone, which shows that the set-up itself caused none of
    // the refusals.
    EXPECT_TRUE(fetch().ok());
    EXPECT_TRUE(deliver().ok());
}

TEST_F(Warehouse, AMoveEmptiesItAndEndsTheRunsUnderWay)
{
    ASSERT_TRUE(fetch().ok());
    ASSERT_TRUE(deliver().ok());
    anna.earnKrz(250);
    anna.ask("setCompany", {{"company_name", anna.company().company_name}, {"city_id", 1}});
    // Long enough for both runs to be over: the fetched goods do not turn up in the storage, and
    // the van stands in the new home city.
    now += 2 * day;
    EXPECT_EQ(anna.ask("getWarehouseStorage")["cargos"], Json::array());
    EXPECT_EQ(anna.owned<Truck>(hauler.id).action, "");
    EXPECT_EQ(anna.owned<Truck>(van.id).city, 1);
}

} // namespace
} // namespace world::warehouse
