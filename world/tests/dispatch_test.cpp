/*
 * Checks how a truck's journey spends time, fuel, energy and money, and which orders are refused.
 * The fixture puts a truck with two drivers and a trailer in Berlin. setOff() loads a fresh job
 * and starts the route; after() moves the clock, sends a request that brings the world up to date
 * and hands back the truck's row. Some tests write straight to the database to reach a state
 * without playing up to it. The last test rolls every arranged state back, so its cases do not
 * depend on each other.
 */
#include "world/core/assets.h"
#include "world/core/secrets.h"
#include "world/tests/world_test.h"

namespace world {
namespace {

/// A newcomer in Berlin whose trucks pull 20 t, burn 30 L in 100 km when empty and 40 L when full.
class Dispatch : public WorldTest {
protected:
    explicit Dispatch(World::Number number = World::Ordinary) : anna(newcomer("anna", number)) {}

    Int addTruck()
    {
        // This local truck hides the member of the same name, which is still being initialised
        // while the fixture calls this method.
        Truck truck = makeTruck(anna, 1);
        truck.plate = "B 1";
        truck.cc = 0, truck.power = 1000, truck.confort_rate = 0, truck.rating = 3;
        truck.base_consum = 30, truck.tone_consum = 0.5, truck.fuel_left = 400, truck.tank = 400;
        // The stored copy replaces the local one, because the id returned at the end comes from
        // the stored row.
        truck = anna.add(truck);
        // A fixed seed gives the same two drivers in every run.
        Dice dice{1};
        for (int seat = 0; seat < 2; ++seat) {
            Driver driver = anna.add(makeDriver(dice, 3));
            seatDriver(anna, truck, driver);
        }
        Trailer trailer = anna.add(makeTrailer(anna, 1));
        attachTrailer(anna, truck, trailer);
        return truck.id;
    }

    Int addJob(Int km)
    {
        // One unit weighs 800 kg, so the 20 t truck can take 25 of the 100 on offer.
        return db
            .insert(Job{.world_id = anna.world.id,
                        .cargo = "Apples",
                        .from_id = berlin,
                        .to_id = elsewhere,
                        .distance = km,
                        .price = 10,
                        .cantity = 100,
                        .total_cantity = 100,
                        .weight_pal = 800,
                        .trailers = "12",
                        .load_type = "p",
                        .expire = start + day})
            .id;
    }

    void setOff(Int km, Int style = 2)
    {
        // Loading comes first: without a route, the driving style is refused with
        // truck_has_no_route.
        anna.ask("loadTruck", {{"trucks", truck}, {"transport_id", addJob(km)}});
        anna.ask("custom/drivingStyle.php", {{"trucks", truck}, {"driving_style", style}});
    }

    Truck after(Int seconds)
    {
        // The clock moves before the request, so that the request is answered at the new time and
        // the row read afterwards shows the outcome.
        now += seconds;
        anna.post("getUpdate2");
        return db.get<Truck>(truck);
    }

    double energy(Int driver) { return db.get<Driver>(driver).energy_left; }

    // Members are initialised in the order of declaration: elsewhere and truck both use anna, so
    // she has to stay first.
    Client anna;
    const Int elsewhere = anna.world.citiesNear(berlin, 1)[0].id;
    const Int truck = addTruck();
};

class SpeedDispatch : public Dispatch {
protected:
    // The world is chosen before the account exists, so the truck and its crew are created in the
    // speed world from the start.
    SpeedDispatch() : Dispatch(World::Speed) {}
};

TEST_F(Dispatch, TheTutorialEndsWhenTheFirstRouteStarts)
{
    const auto finished = [&] { return anna.user().tutorial; };
    anna.ask("finishTutorial");
    EXPECT_EQ(finished(), 0) << "after the truck's purchase";
    const Posted drive{{"trucks", truck}, {"driving_style", 2}};
    EXPECT_TRUE(anna.post("custom/drivingStyle.php", drive).refused("truck_has_no_route"));
    anna.ask("loadTruck", {{"trucks", truck}, {"transport_id", addJob(300)}});
    // Style 0 keeps the truck standing, so neither this request nor the refused one before it may
    // end the tutorial.
    anna.ask("custom/drivingStyle.php", {{"trucks", truck}, {"driving_style", 0}});
    EXPECT_EQ(finished(), 0) << "refused or stopped";
    anna.ask("custom/drivingStyle.php", drive);
    EXPECT_EQ(finished(), 1);
}

TEST_F(Dispatch, ADeliveryTakesTimeFuelAndEnergyAndPays)
{
    setOff(300);
    Truck seen = after(2 * hour);
    // 25 units of 800 kg make the full 20 t. Two hours at 70 km/h are 140 km and leave 160 of 300.
    // At 40 L per 100 km they burn 56 of the 400 L, and at 9 energy an hour the first driver loses
    // 18.
    EXPECT_EQ(seen.transport_cantity, 25);
    EXPECT_NEAR(seen.route_remaining, 160, 0.01);
    EXPECT_NEAR(seen.fuel_left, 344, 0.01);
    EXPECT_NEAR(energy(seen.driver1), 82, 0.01);
    EXPECT_EQ(seen.current_speed, 70);

    seen = after(day);
    EXPECT_EQ(seen.city, elsewhere);
    EXPECT_EQ(seen.route_destination, 0);
    // 300 km at 70 km/h take 15428.6 s, which is kept as 15429.
    EXPECT_EQ(seen.transport_driving_time, 15429);
    EXPECT_EQ(anna.company().total_km, 300);
    // The notice bears the moment of arrival, not that of the request that brought it to light
    // more than 21 hours later.
    EXPECT_EQ(db.integer("SELECT MAX(last_update) FROM notifications WHERE company_id = ? AND notification LIKE "
                         "'%truck_arrived%'",
                         anna.id),
              start + 15429);

    const Int money = anna.company().money;
    const Json paid = anna.ask("unloadTruck", {{"trucks", truck}});
    // 25 units at 10 for each 100 km give 25 * 10 * 3 = 750.
    EXPECT_EQ(paid["money"], 750);
    EXPECT_EQ(paid["total_exp"], 53);
    EXPECT_EQ(anna.company().money, money + 750);
    EXPECT_TRUE(anna.post("unloadTruck", {{"trucks", truck}}).refused("nothing_to_unload"));
}

TEST_F(SpeedDispatch, ADeliveryIsReportedInTheTimeOfTheRoad)
{
    setOff(140);
    // This world runs 60 times as fast: 140 km are 2 hours of road but only 120 s on the clock, so
    // the truck has been there for 30 s. The load time is set back to match, and the distance to
    // now reads 2 hours plus those 30 s.
    const Truck seen = after(150);
    EXPECT_EQ(seen.city, elsewhere);
    EXPECT_EQ(seen.transport_driving_time, 2 * hour);
    EXPECT_EQ(now - seen.transport_load_time, 2 * hour + 30);
}

TEST_F(Dispatch, ATiredDriverSleepsUnlessThePremiumSwapsTheCrew)
{
    const Int first = db.get<Truck>(truck).driver1;
    // At 9 energy an hour this lasts one hour, or 70 km, so 930 km remain for as long as the
    // driver sleeps. He is still asleep 8 hours after setting off and drives again by the ninth.
    db.run("UPDATE drivers SET energy_left = 9 WHERE id = ?", first);
    setOff(1000);
    EXPECT_EQ(after(2 * hour).driving_style, -1);
    EXPECT_NEAR(after(6 * hour).route_remaining, 930, 0.01);
    EXPECT_EQ(after(hour).driving_style, 2);

    anna.extendPremium(Premium::Drivers, 2 * day);
    // Now the drained driver moves to the second seat and the other one drives on without a stop.
    db.run("UPDATE drivers SET energy_left = 1 WHERE id = ?", first);
    const Truck seen = after(hour);
    EXPECT_EQ(seen.driver2, first);
    EXPECT_EQ(seen.driving_style, 2);
}

TEST_F(Dispatch, BoostsCountOnlyWhileTheyLast)
{
    anna.setModifier(Effect::Speed, "coffee", 2, start + hour);
    anna.extendPremium(Premium::Speed, 2 * hour);
    setOff(1000);
    // A single update covers all three hours and has to split them where each boost ends: 70 * 2 *
    // 1.1 = 154 km with both, 70 * 1.1 = 77 km with the premium alone, then a plain 70 km.
    EXPECT_NEAR(after(3 * hour).route_remaining, 1000 - 154 - 77 - 70, 0.01);
}

TEST_F(Dispatch, AnEmptyTankIsFilledOnTheRoadWhileThereIsMoney)
{
    // 28 L last 70 km and one fill of 100 L another 250 km, so 320 of the 1000 km are driven. That
    // fill costs 130, which leaves 470.
    db.run("UPDATE trucks SET fuel_left = 28, tank = 100 WHERE id = ?", truck);
    db.run("UPDATE companies SET money = 600 WHERE id = ?", anna.id);
    setOff(1000);
    const Truck seen = after(8 * hour);
    EXPECT_EQ(anna.company().money, 470);
    EXPECT_NEAR(seen.route_remaining, 680, 0.01);
    EXPECT_EQ(seen.driving_style, 0);
    EXPECT_TRUE(
        anna.post("custom/drivingStyle.php", {{"trucks", truck}, {"driving_style", 2}}).refused("truck_ran_dry"));
}

TEST_F(Dispatch, ATruckThatComesHomeRefillsToItsLevel)
{
    db.run("UPDATE buildings SET level = 1 WHERE company_id = ? AND building_type = 6", anna.id);
    setFuelTanks(anna, {1000});
    // The truck runs home empty at 30 L per 100 km and arrives with 100 L. Filling it to 340 L
    // draws 240 L from the home tank, which falls from 1000 to 760.
    db.run(
        "UPDATE trucks SET fuel_left = 130, autorefill = 340, city = ?, route_destination = ?, route_distance = 100, "
        "route_remaining = 100, driving_style = 2 WHERE id = ?",
        elsewhere, berlin, truck);
    EXPECT_NEAR(after(2 * hour).fuel_left, 340, 0.01);
    EXPECT_NEAR(fuelTanks(anna)[0], 760, 0.01);
}

TEST_F(Dispatch, EveryCityHasAJobForABeginner)
{
    for (const City& city : anna.world.cities()) {
        const Json jobs = anna.ask("getTransports", {{"city_from", city.id}})["transports"];
        EXPECT_TRUE(std::ranges::any_of(jobs, [](const Json& job) {
            return job["trailers"].get<Text>().starts_with('1') && job["fragile"] == 0 && job["danger"] == 0 &&
                   job["oversized"] == 0;
        })) << city.name;
    }
}

TEST_F(Dispatch, RefusesWhatTheRulesForbid)
{
    const Text both = std::to_string(truck) + ',' + std::to_string(addTruck());
    const Posted one{{"trucks", truck}};
    const Posted load{{"trucks", truck}, {"transport_id", addJob(300)}};
    const Posted route{{"trucks", truck}, {"city_to", elsewhere}};
    const Posted drive{{"trucks", truck}, {"driving_style", 2}};
    // Each case changes the world by SQL, sends one request and names the refusal. The updates
    // have no WHERE and touch every row, SELECT 1 changes nothing, and the recursive insert puts
    // 100 trucks of the newest company, Anna's, on the road to reach the limit.
    const struct {
        Sql arrange;
        const char* operation;
        Posted fields;
        const char* refusal;
    } cases[] = {
        {"UPDATE jobs SET expire = 1", "loadTruck", load, "job_gone"},
        {"UPDATE jobs SET part_id = 77", "loadTruck", load, "job_gone"},
        {"UPDATE jobs SET danger = 1", "loadTruck", load, "crew_lacks_licence"},
        {"UPDATE jobs SET trailers = '4'", "loadTruck", load, "trailer_does_not_suit"},
        {"UPDATE trucks SET next_control = 1", "loadTruck", load, "maintenance_overdue"},
        {"UPDATE trucks SET transport_cargo = 'Beer'", "loadTruck", load, "unload_first"},
        {"SELECT 1", "loadTruck", {{"trucks", both}, load[1]}, "table_expired"},
        {"UPDATE trucks SET company_id = 0", "startRoute", route, "not_yours"},
        {"UPDATE trucks SET for_city = 1", "startRoute", route, "only_long_haul"},
        {"UPDATE trucks SET blocked_finish = 1e10", "startRoute", route, "busy"},
        {"UPDATE trucks SET route_destination = 1", "startRoute", route, "truck_on_the_road"},
        {"SELECT 1", "startRoute", {one[0], {"city_to", 1}}, "city_too_far"},
        {"SELECT 1", "startRoute", {{"trucks", ""}, route[1]}, "no_truck_chosen"},
        {"WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < 100) INSERT INTO trucks (company_id, "
         "route_destination) SELECT (SELECT MAX(id) FROM companies), 1 FROM n",
         "startRoute", route, "route_limit_reached"},
        {"SELECT 1", "custom/drivingStyle.php", drive, "truck_has_no_route"},
        {"SELECT 1", "custom/drivingStyle.php", {one[0], {"driving_style", 3}}, "table_expired"},
        {"UPDATE trucks SET route_destination = 1, damaged = 'Tyres'", "custom/drivingStyle.php", drive,
         "truck_broken_down"},
        {"UPDATE trucks SET route_destination = 1, transport_city = 1", "reverseRoute", one, "delivery_under_way"},
        {"UPDATE trucks SET driver2 = 0", "custom/switchDrivers.php", one, "truck_has_one_driver"},
        {"UPDATE trucks SET transport_cargo = 'Beer', transport_city = 1", "unloadTruck", one, "cargo_bound_elsewhere"},
        {"SELECT 1", "unloadTruck", {one[0], {"trucksCheck", toBase64("1")}}, "bad_proof"},
        {"SELECT 1", "emergencyRepairTruck", {{"truck_id", truck}}, "no_emergency"},
        {"UPDATE trucks SET next_control = 1, rating = 999",
         "emergencyRepairTruck",
         {{"truck_id", truck}},
         "not_enough_money"},
        {"UPDATE trucks SET next_control = 1", "emergencyRepairAllTrucks", one, "table_expired"},
    };
    for (const auto& [arrange, operation, fields, refusal] : cases) {
        SCOPED_TRACE(Text(operation) + " after " + arrange.text);
        struct Undo {};
        // Undo is thrown after the check so that the transaction is rolled back and the next case
        // meets the same world. Expecting exactly this type also shows that no other exception
        // ended the attempt early.
        const auto attempt = [&] {
            db.run(arrange);
            EXPECT_TRUE(anna.post(operation, fields).refused(refusal));
            throw Undo();
        };
        EXPECT_THROW(db.atomically(attempt), Undo);
    }
}

} // namespace
} // namespace world
