/*
 * Checks the trade in trucks and the care of a fleet: what is refused, what is charged and how
 * long an offer lasts. The fixture gives a new account 100 diamonds, and its helpers store trucks
 * and list the offers. The refusal test compares a snapshot of the account's belongings after each
 * request with the one taken before, while the other tests follow money and diamonds through
 * purchases that succeed.
 */
#include "world/tests/world_test.h"

namespace world {
namespace {

class Fleet : public WorldTest {
protected:
    Fleet() { db.run("UPDATE accounts SET diamonds = 100 WHERE id = ?", anna.userId); }

    Int addTruck(Int model, const std::function<void(Truck&)>& change = {})
    {
        // The change is applied before the truck is stored, so its row has the wanted state from
        // the beginning.
        Truck truck = makeTruck(anna, model);
        if (change)
            change(truck);
        return anna.add(truck).id;
    }

    Json offers(const char* which) { return anna.ask("getAvailableTrucks", {{"which_truck", which}})["trucks"]; }

    Json everything()
    {
        // The five parts are joined in one array, so a single comparison notices a change in any
        // of them.
        return {anna.company(), anna.account(), anna.all<Truck>(), anna.all<Trailer>(), anna.all<Driver>()};
    }

    Client anna = newcomer("anna");
};

TEST_F(Fleet, RefusalsChangeNothing)
{
    Dice dice{1};
    const Int truck = addTruck(3, [](Truck& one) { one.fuel_left = 100; });
    const Int van = addTruck(13);
    const Int driving = addTruck(1, [](Truck& one) { one.route_destination = 1; });
    // Blocked until one second from now, which is enough because the clock stands still in this
    // test.
    const Int busy = addTruck(1, [this](Truck& one) { one.blocked_finish = now + 1; });
    // The plate is stored as Milk, so " MILK" is found taken in spite of its case and its leading
    // space.
    Truck loaded = db.get<Truck>(addTruck(1, [](Truck& one) { one.transport_cargo = one.plate = "Milk"; }));
    Driver first = anna.add(makeDriver(dice, 5));
    Driver second = anna.add(makeDriver(dice, 5));
    Trailer hitched = anna.add(makeTrailer(anna, 1));
    seatDriver(anna, loaded, first);
    seatDriver(anna, loaded, second);
    attachTrailer(anna, loaded, hitched);
    const Int novice = anna.add(makeDriver(dice, 1)).id;
    const Int trailer = anna.add(makeTrailer(anna, 1)).id;
    const Int foreign = demo().all<Truck>().front().id;
    // The code belongs to a new truck that is on offer; given to buyUsedTruck, it is refused with
    // truck_offer_gone.
    const Int newCode = offers("newLongHaul")[0]["code"];
    // One plate counts as issued already, which uses up the free one, so a custom plate costs more
    // than the 9 diamonds left below.
    anna.count("plates_issued");
    // The first tank holds 200 L, so 201 are too many. The second is full with 7500 L, so a
    // refusal there comes from the truck, which has 100 L on board and no room for 501. Level 2
    // leaves the third tank unbuilt.
    setFuelTanks(anna, {200, 7500, 0, 0, 0});
    db.run("UPDATE buildings SET level = 2 WHERE building_type = 6");
    db.run("UPDATE companies SET money = 10");
    db.run("UPDATE accounts SET diamonds = 9");

    const auto fuel = [](Int id, Int litres, const char* pump) {
        return Posted{{"truck_id", id}, {"gas_amount", litres}, {"fuel_pump", pump}};
    };
    const std::vector<std::tuple<const char*, Posted, const char*>> cases{
        {"addNewDriver", {{"truck_id", truck}, {"driver_id", novice}}, "driver_below_truck"},
        {"addNewDriver", {{"truck_id", truck}, {"driver_id", first.id}}, "driver_seated_already"},
        {"addNewDriver", {{"truck_id", loaded.id}, {"driver_id", novice}}, "seats_taken"},
        {"addNewDriver", {{"truck_id", van}, {"driver_id", novice}}, "long_haul_only"},
        {"addNewDriver", {{"truck_id", driving}, {"driver_id", novice}}, "garage_truck_on_road"},
        {"removeDriver", {{"truck_id", truck}, {"driver_id", first.id}}, "not_on_this_truck"},
        {"attachTrailer", {{"trailer_id", hitched.id}, {"truck_id", truck}}, "trailer_in_use"},
        {"attachTrailer", {{"trailer_id", trailer}, {"truck_id", loaded.id}}, "truck_has_trailer"},
        {"detachTrailer", {{"truck_id", loaded.id}, {"trailer_id", hitched.id}}, "garage_truck_loaded"},
        {"sellTrailer", {{"trailer_id", hitched.id}}, "trailer_in_use"},
        {"sellTruck", {{"truck_id", foreign}}, "not_yours"},
        {"sellTruck", {{"truck_id", busy}}, "busy"},
        {"sellTruck", {{"truck_id", loaded.id}}, "garage_truck_loaded"},
        {"paintTruck", {{"truck_id", truck}, {"paint", "1,000|0|0|0"}}, "bad_field"},
        {"paintTruck", {{"truck_id", truck}, {"paint", "1|0|0|0"}}, "not_enough_krz"},
        {"registerTruck", {{"truck_id", truck}, {"plate", "A|B"}}, "plate_invalid"},
        {"registerTruck", {{"truck_id", truck}, {"plate", " MILK"}}, "plate_taken"},
        {"registerTruck", {{"truck_id", truck}, {"plate", "NEW"}}, "not_enough_krz"},
        {"registerTruck", {{"truck_id", loaded.id}}, "registered_already"},
        {"unregisterTruck", {{"truck_id", truck}}, "plate_missing"},
        {"updateAutoRefill", {{"truck_id", truck}, {"value", 5}}, "bad_field"},
        {"getAvailableTrucks", {{"which_truck", "old"}}, "bad_field"},
        {"buyNewTruck", {{"truck_code", newCode}, {"engine", 5}}, "not_found"},
        {"buyNewTruck", {{"truck_code", newCode}, {"engine", 1}}, "not_enough_money"},
        {"buyUsedTruck", {{"truck_code", newCode}}, "truck_offer_gone"},
        {"buyTruckKRZ", {{"truck_id", 1}, {"engine", 1}}, "not_enough_krz"},
        {"buyTrailer", {{"trailer_id", 1}}, "not_enough_money"},
        {"refillTanks", {{"tanks", "t1"}}, "not_enough_money"},
        {"refillTanks", {{"tanks", "t2"}}, "tanks_full"},
        {"refillTanks", {{"tanks", "t1,t3"}}, "tank_not_built"},
        {"refillTruck", fuel(truck, 201, "t1"), "tank_too_low"},
        {"refillTruck", fuel(truck, 501, "t2"), "too_much_fuel"},
        {"refillTruck", fuel(truck, 0, "t2"), "choose_fuel_amount"},
        {"refillTruck", fuel(driving, 1, "t2"), "refuel_at_home"},
    };
    // The snapshot is taken once everything is arranged and is not renewed, so a change made by
    // one case also shows in the cases after it.
    const Json before = everything();
    for (const auto& [operation, fields, refusal] : cases) {
        EXPECT_TRUE(anna.post(operation, fields).refused(refusal)) << operation;
        EXPECT_EQ(everything(), before) << operation << ", " << refusal;
    }
}

TEST_F(Fleet, OffersAreSoldOnceAndExpireButForTheFirstUsedOne)
{
    db.run("UPDATE companies SET money = 2000000");
    // The list is kept, so that buy() can still name codes that have been sold or have expired.
    const Json morning = offers("usedLongHaul");
    const auto buy = [&](size_t place) {
        return anna.post("buyUsedTruck", {{"truck_code", Int(morning[place]["code"])}});
    };
    const Answer bought = buy(5);
    EXPECT_EQ(bought.data["price"], morning[5]["price"]);
    EXPECT_EQ(bought.data["truck"]["km"], morning[5]["km"]);
    EXPECT_EQ(Json::parse(bought.body)["block_more"], "1");
    // The purchase is recorded at the current time, yet the next one at the same moment goes
    // through.
    EXPECT_EQ(anna.user().last_truck, now);
    EXPECT_TRUE(buy(0).ok());
    EXPECT_TRUE(buy(5).refused("truck_offer_gone"));
    // Six offers less one make five: the first stays on sale although it has been bought as well.
    EXPECT_EQ(offers("usedLongHaul").size(), 5);

    now += 6 * hour;
    EXPECT_TRUE(buy(1).refused("truck_offer_gone"));
    EXPECT_EQ(offers("usedLongHaul")[0], morning[0]);
    // Two trucks are owned by now. Eight more make ten, and an eleventh finds the garage full.
    for (int owned = 2; owned < 10; ++owned)
        EXPECT_TRUE(buy(0).ok());
    EXPECT_TRUE(buy(0).refused("garage_full"));
}

TEST_F(Fleet, OnlyTheFirstPlateIsFreeAndPrompt)
{
    const auto plate = [&](Posted fields) {
        // Every call needs a truck of its own, as one that has a plate is refused with
        // registered_already.
        fields.emplace_back("truck_id", addTruck(1));
        const Json data = anna.ask("registerTruck", fields);
        return std::tuple(Text(data["custom"]), Int(data["finish"]), anna.account().diamonds);
    };
    // The first chosen plate is free and the second costs 25 diamonds; both are ready at once.
    // Leaving the choice out costs no diamonds but takes 7200 s.
    EXPECT_EQ(plate({{"plate", "ONE"}}), std::tuple("0", 0, 100));
    EXPECT_EQ(plate({{"plate", "TWO"}}), std::tuple("1", 0, 75));
    EXPECT_EQ(plate({}), std::tuple("0", now + 7200, 75));
}

TEST_F(Fleet, DiscountsLowerWhatIsPaidAndWhatASaleReturns)
{
    db.run("UPDATE buildings SET level = 2 WHERE building_type = 6");
    anna.setModifier(Effect::TruckPrice, "test", 0.9, now + day);
    anna.setModifier(Effect::FuelPrice, "test", 0.5, now + day);
    const Json bought = anna.ask("buyNewTruck", {{"truck_code", Int(offers("newLongHaul")[0]["code"])}, {"engine", 1}});
    // The factor 0.9 brings 25900 down to 23310. The sale returns 40 % of what was paid, 9324, and
    // not 40 % of the full price, which would be 10360.
    EXPECT_EQ(bought["price"], 23310);
    EXPECT_EQ(anna.ask("sellTruck", {{"truck_id", Int(bought["truck"]["id"])}})["received"], 9324);
    EXPECT_EQ(anna.ask("refillTanks", {{"tanks", "t1,t2,t1"}})["price"], 5625);
    EXPECT_EQ(anna.company().money, 80000 - 23310 + 9324 - 5625);
}

} // namespace
} // namespace world
