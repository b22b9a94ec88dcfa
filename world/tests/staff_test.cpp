/*
 * Checks hiring, wages, courses and workshop jobs by playing them as one new company. A test
 * arranges rows directly, through the Player half of the client or plain SQL, then posts
 * operations and compares the replies and the stored state. Time passes when a test moves `now`,
 * so a mechanic blocked until `now + 1` stays busy. Refusals run in batches around a snapshot that
 * has to come out unchanged.
 */
#include "world/core/events.h"
#include "world/tests/world_test.h"

#include <set>

namespace world {
namespace {

class Staff : public WorldTest {
protected:
    struct Refused {
        const char* operation;
        Posted fields;
        const char* message;
    };

    /// Each is refused with its message, and none changes anything.
    void expectRefusals(const std::vector<Refused>& cases)
    {
        // Covers what a refused operation might have touched. Rows made inside the list of cases,
        // such as a mechanic added for one of them, are in the first snapshot too, because the
        // list is built before the call.
        const auto state = [this] {
            return Json{anna.all<Truck>(), anna.all<Driver>(),      anna.all<Mechanic>(),
                        anna.company(),    anna.account().diamonds, anna.user().clock};
        };
        const Json before = state();
        for (const auto& [operation, fields, message] : cases)
            EXPECT_TRUE(anna.post(operation, fields).refused(message)) << operation << ' ' << urlEncoded(fields);
        EXPECT_EQ(state(), before);
    }

    void buildService() { db.run("UPDATE buildings SET level = 2 WHERE building_type = 5"); }
    Int addMechanic(Int rating, Int busyUntil = 0)
    {
        return anna.add(Mechanic{.rating = rating, .wage = 50, .blocked_finish = busyUntil}).id;
    }
    /// A truck of rating 2, whose parts cost a quarter more than the catalogue's base.
    Int addWornTruck(Int city = berlin)
    {
        Truck truck = makeTruck(anna, 3);
        truck.city = city;
        setConditions(truck, {{"Engine", 5}, {"Turbocharge", 1}, {"Battery", 3}});
        return anna.add(truck).id;
    }
    // The crew travels as one comma-joined list, ids 4 and 7 as "4,7", under both field names, so
    // the helper suits operations that read either.
    static Posted work(Int truck, const char* part, const std::vector<Int>& crew, Int quality = 1)
    {
        Text ids;
        for (const Int id : crew)
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        return {{"truck_id", truck}, {"part", part}, {"quality", quality}, {"mechanics", ids}, {"mechanic", ids}};
    }

    Client anna = newcomer("anna");
};

TEST_F(Staff, OffersWorkOnceAndARoundHasOneExperiencedHire)
{
    const Json offers = anna.ask("getDriversList")["drivers"];
    const auto hire = [&](size_t index) {
        return anna.post("hireDriver", {{"driver", offers[index]["code"].get<Int>()}});
    };
    EXPECT_THAT(hire(0).body, testing::HasSubstr(R"("block_more":"1")"));
    // Offer 1 goes once offer 0 is hired, while offer 2 can still be had. Two hires from six leave
    // four, so offer 1 stays listed although it is refused.
    EXPECT_TRUE(hire(1).refused("staff_offer_gone"));
    EXPECT_EQ(hire(2).data["name"], offers[2]["name"]);
    EXPECT_TRUE(hire(2).refused("staff_offer_gone"));
    EXPECT_EQ(anna.ask("getDriversList")["drivers"].size(), 4);

    now += 6 * hour;
    EXPECT_TRUE(hire(3).refused("staff_offer_gone"));
    EXPECT_EQ(anna.ask("getDriversList")["drivers"].size(), 6);
}

TEST_F(Staff, NobodyIsOfferedTwiceInARound)
{
    for (int round = 0; round < 200; ++round, now += 6 * hour) {
        const Json offers = anna.ask("getMechanicsList")["mechanics"];
        std::set<Text> names;
        for (const Json& offer : offers)
            EXPECT_TRUE(names.insert(offer["name"]).second) << offer["name"] << " in round " << round;
    }
}

TEST_F(Staff, WagesFallDueEveryMidnight)
{
    anna.add(Driver{.wage = 70});
    addMechanic(1);
    // Two days from 10:20 cross two midnights: 2 * (70 + 50) = 240, the 50 being the wage
    // addMechanic gives. The second request shows that days already paid are not charged again.
    now += 2 * day;
    anna.ask("getDriversList");
    anna.ask("getDriversList");
    EXPECT_EQ(anna.counter("total_wages"), 240);
}

TEST_F(Staff, RefusesHiresAndCoursesThatAreNotInOrder)
{
    // Nine points are too few for a course at rating 1. The driver `away` gets ten, so that his
    // journey and not his points is what stops him.
    const Int novice = anna.add(Driver{.rating = 1, .clocks = 9}).id;
    const Int master = anna.add(Driver{.rating = 5, .fragile_license = 1, .clocks = 40}).id;
    const Int busy = addMechanic(1, now + 1);
    const Int truck = anna.add(Truck{.route_destination = 1}).id;
    const Int away = anna.add(Driver{.truck = truck, .rating = 1, .clocks = 10}).id;
    db.run("UPDATE companies SET money = 29999");
    db.run("UPDATE accounts SET diamonds = 99");
    const auto direct = [](Int rating, const char* gender, const char* name) {
        return Posted{{"rating", rating}, {"gender", gender}, {"name", name}};
    };
    expectRefusals({
        {"hireDriverKRZ", direct(1, "male", " "), "bad_field"},
        {"hireDriverKRZ", direct(2, "robot", " "), "bad_field"},
        {"hireDriverKRZ", direct(2, "male", "A|B"), "staff_bad_name"},
        {"hireDriverKRZ", direct(5, "male", " "), "not_enough_krz"},
        {"hireMechanicKRZ", direct(2, "male", " "), "building_needed"},
        {"fireDriver", {{"driver_id", demo().all<Driver>()[0].id}}, "not_yours"},
        {"fireDriver", {{"driver_id", away}}, "staff_on_the_road"},
        {"fireMechanic", {{"mechanic_id", busy}}, "busy"},
        {"addDriverClockPoints", {{"driver_id", novice}, {"clocks", 0}}, "bad_field"},
        {"addDriverClockPoints", {{"driver_id", master}, {"clocks", 1}}, "staff_points_complete"},
        {"upgradeDriver", {{"driver_id", novice}}, "staff_points_missing"},
        {"upgradeDriver", {{"driver_id", master}}, "staff_course_done"},
        {"upgradeDriver", {{"driver_id", away}}, "staff_on_the_road"},
        {"upgradeMechanic", {{"mechanic_id", busy}}, "busy"},
        {"getDriverLicense", {{"driver_id", master}, {"license", "fragile"}}, "staff_course_done"},
        {"getDriverLicense", {{"driver_id", master}, {"license", "flying"}}, "bad_field"},
        {"getDriverLicense", {{"driver_id", master}, {"license", "oversized"}}, "not_enough_money"},
    });

    // Filling up waits until here, because a full headquarter could answer the direct hires above
    // before the refusals they are meant to show.
    while (anna.company().drivers < 20)
        anna.add(Driver{});
    expectRefusals({{"hireDriverKRZ", direct(2, "male", " "), "headquarter_full"}});
}

TEST_F(Staff, RefusesWorkThatIsNotInOrder)
{
    const Int truck = addWornTruck();
    const Int fit = addMechanic(2);
    expectRefusals({{"startRevision", work(truck, "", {fit}), "building_needed"}});

    buildService();
    // Neither is enough: 436 does not pay for the Turbocharge repair, and a part of quality 3
    // costs 27 diamonds, as the discount test shows.
    db.run("UPDATE companies SET money = 436");
    db.run("UPDATE accounts SET diamonds = 26");
    // The cases vary work that would otherwise fit: Engine at 5 needs nothing, Battery at 3 cannot
    // be repaired, Turbocharge at 1 can. Quality 2 wants two mechanics, and naming the same one
    // twice does not make two.
    expectRefusals({
        {"repairTruck", work(addWornTruck(1), "Turbocharge", {fit}), "workshop_truck_away"},
        {"repairTruck", work(truck, "Engine", {fit}), "workshop_nothing_to_do"},
        {"repairTruck", work(truck, "Battery", {fit}), "workshop_not_reparable"},
        {"repairTruck", work(truck, "Turbocharge", {addMechanic(1)}), "workshop_rating_too_low"},
        {"repairTruck", work(truck, "Turbocharge", {addMechanic(2, now + 1)}), "busy"},
        {"repairTruck", work(truck, "Turbocharge", {fit}), "not_enough_money"},
        {"replacePartTruck", work(truck, "Turbocharge", {fit}, 2), "workshop_crew_size"},
        {"replacePartTruck", work(truck, "Turbocharge", {fit, fit}, 2), "bad_field"},
        {"replacePartTruck", work(truck, "Turbocharge", {fit}, 3), "not_enough_krz"},
        {"replacePartTruck", work(truck, "Turbocharge", {fit}, 4), "bad_field"},
        {"startRevision", work(truck, "", {fit, addMechanic(3)}), "workshop_crew_size"},
        {"fullRepairTruck", work(truck, "", {}), "workshop_crew_size"},
    });

    anna.ask("startRevision", work(truck, "", {fit}));
    // The second mechanic is free, so the refusal comes from the truck already under revision.
    expectRefusals({{"startRevision", work(truck, "", {addMechanic(2)}), "busy"}});
}

TEST_F(Staff, ADiscountLowersMoneyPricesOnly)
{
    buildService();
    anna.setModifier(Effect::ServicePrice, "test", 0.5, now + hour);
    const Int krz = anna.account().diamonds;

    // The standard part costs 1375 and takes 90 minutes.
    const Json superior =
        anna.ask("replacePartTruck", work(addWornTruck(), "Turbocharge", {addMechanic(2), addMechanic(2)}, 2));
    // Without the discount this would be about 2406, or 1.75 times the standard 1375; half of that
    // rounds to 1203. The time is not halved: 114 minutes against the standard 90.
    EXPECT_EQ(superior["price"], 1203);
    EXPECT_EQ(superior["blocked_finish"], now + 114 * minute);
    anna.ask("replacePartTruck", work(addWornTruck(), "Turbocharge", {addMechanic(2)}, 3));
    EXPECT_EQ(anna.company().money, 80000 - 1203);
    EXPECT_EQ(anna.account().diamonds, krz - 27);
}

TEST_F(Staff, PartsWearFromWhereTheyWereFittedAndBetterOnesLastLonger)
{
    buildService();
    // A battery loses a step in 15,000 km.
    for (const auto& [quality, km, expected] :
         {std::tuple{1, 14999., 5}, {1, 15000., 4}, {3, 29999., 5}, {3, 30000., 4}, {1, 900000., 2}}) {
        const Int id = addWornTruck();
        // The odometer starts at 14,000, so wear counted from zero would show after 1000 km
        // instead of 15,000.
        db.run("UPDATE trucks SET km = 14000, damaged = 'Battery' WHERE id = ?", id);
        anna.ask("replacePartTruck", work(id, "Battery", {addMechanic(2)}, quality));
        auto truck = db.get<Truck>(id);
        // The first stretch takes the odometer past 15,000 with just 2000 km on the new battery.
        // Quality 3 lasts twice as long, 30,000 km a step, and 900,000 km, worth 60 steps at
        // quality 1, still stops at 2.
        for (const double stretch : {2000., km - 2000}) {
            truck.km += stretch;
            // Listeners wear the truck in hand, which is neither saved nor read again before the
            // checks.
            anna.raise(TruckDrove{truck, stretch, now});
        }
        EXPECT_EQ(conditionsOf(truck)[2].second, expected) << quality << ' ' << km;
        EXPECT_EQ(conditionsOf(truck)[1].second, 1);
        EXPECT_EQ(truck.damaged, "");
    }
}

TEST_F(Staff, SkippingAMechanicsCourseLeavesHisOldTruckAlone)
{
    // The mechanic still refers to this truck, which is blocked for an hour. Skipping his course
    // costs 10 diamonds and must not release the truck as well.
    const Int truck = anna.add(Truck{.blocked_finish = now + hour}).id;
    const Int id = anna.add(Mechanic{.truck = truck, .rating = 1, .clocks = 10, .other_mechanics_blocked = 4}).id;
    anna.ask("upgradeMechanic", {{"mechanic_id", id}});
    EXPECT_EQ(anna.ask("skipMechanicTime", {{"mechanic_id", id}})["diamonds_used"], 10);
    EXPECT_EQ(db.get<Truck>(truck).blocked_finish, now + hour);
}

} // namespace
} // namespace world
