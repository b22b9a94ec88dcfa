/*
 * Tests how a building is upgraded through requests: clocks become points, points and money start
 * a build, and the build ends with time or is skipped for diamonds. The tests move the shared
 * clock or write straight to the database to reach a state, then check both the reply and what was
 * stored.
 */
#include "world/tests/world_test.h"

namespace world {
namespace {

class Buildings : public WorldTest {
protected:
    // The player's id goes out as the location, so passing another player's client makes a request
    // for a building that is not the sender's.
    static Posted gasStation(const Client& player, Int clocks = 0)
    {
        return {{"building_type", 6}, {"location_id", player.id}, {"clocks", clocks}};
    }
};

TEST_F(Buildings, GoUpWithPointsMoneyAndTime)
{
    const Client anna = newcomer("anna", World::Speed);
    EXPECT_EQ(anna.ask("useClockForBuilding", gasStation(anna, 4)), (Json{{"user_clocks", 6}, {"building_clocks", 4}}));
    EXPECT_TRUE(anna.post("upgradeBuilding", gasStation(anna)).refused("points_missing"));
    // Just one of the four clocks is taken, since one point was missing: the player goes from 6 to
    // 5 and the building from 4 to 5.
    EXPECT_EQ(anna.ask("useClockForBuilding", gasStation(anna, 4)), (Json{{"user_clocks", 5}, {"building_clocks", 5}}));

    const Json started = anna.ask("upgradeBuilding", gasStation(anna));
    EXPECT_EQ(started["old_money"], 80000);
    EXPECT_EQ(started["cost"], 4000);
    EXPECT_EQ(started["building"]["working_finish"], start + 60);
    EXPECT_EQ(started["building"]["next_level_points"], 10);
    EXPECT_EQ(anna.company().money, 76000);

    // One second before working_finish the build still runs; at that very second it is over, and
    // there is nothing left to skip.
    now += 59;
    EXPECT_TRUE(anna.post("useClockForBuilding", gasStation(anna, 1)).refused("build_running"));
    now += 1;
    EXPECT_TRUE(anna.post("skipBuildingTime", gasStation(anna)).refused("nothing_to_skip"));
    EXPECT_EQ(anna.level(building::FuelStation), 1);
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM notifications WHERE notification LIKE '%build_finished%'"), 1);
}

TEST_F(Buildings, RefusedUpgradesChangeNothing)
{
    const Client anna = newcomer("anna");
    const auto upgradeFrom = [&](Int level) {
        // Filling up the points leaves the level, the money or the owner as the reason for a
        // refusal. The update has no company condition, so it touches this building type for
        // everyone.
        db.run("UPDATE buildings SET level = ?, current_points = next_level_points WHERE building_type = 6", level);
        return anna.post("upgradeBuilding", gasStation(anna));
    };
    EXPECT_EQ(upgradeFrom(1).message, "You first need: Headquarter, level 2.");
    EXPECT_TRUE(upgradeFrom(5).refused("last_level"));
    // This is one short of the 4000 that the first level costs in the test above.
    db.run("UPDATE companies SET money = 3999");
    EXPECT_TRUE(upgradeFrom(0).refused("not_enough_money"));
    EXPECT_TRUE(anna.post("upgradeBuilding", gasStation(demo())).refused("not_yours"));
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM buildings WHERE working_level"), 0);
}

TEST_F(Buildings, InvestingAndSkippingNeedWhatTheyTake)
{
    const Client anna = newcomer("anna");
    db.run("UPDATE players SET clock = 0");
    EXPECT_TRUE(anna.post("useClockForBuilding", gasStation(anna, 1)).refused("not_enough_clocks"));
    db.run("UPDATE accounts SET diamonds = 9");
    db.run("UPDATE buildings SET working_level = 1, working_finish = ? WHERE building_type = 6", now + 60);
    EXPECT_TRUE(anna.post("skipBuildingTime", gasStation(anna)).refused("not_enough_krz"));
    // The sum is 0 when neither points nor level have moved, so one query checks both refusals.
    EXPECT_EQ(
        db.integer("SELECT current_points + level FROM buildings WHERE company_id = ? AND building_type = 6", anna.id),
        0);
    EXPECT_EQ(anna.account().diamonds, 9);
}

TEST_F(Buildings, SkipCostsTenForEachStartedHour)
{
    const Client player = demo();
    // The values sit on both sides of the hour: 3600 seconds are one started hour, 3601 are two.
    for (const auto& [left, price] : {std::pair{1, 10}, {3600, 10}, {3601, 20}}) {
        // Each pass puts the building back to level 3 with a build towards 4, because the skip
        // before has finished it.
        db.run("UPDATE buildings SET level = 3, working_level = 4, working_finish = ? WHERE building_type = 6",
               now + left);
        EXPECT_EQ(player.ask("skipBuildingTime", gasStation(player))["diamonds_used"], price);
        EXPECT_EQ(player.level(building::FuelStation), 4);
    }
    // The three skips cost 10 + 10 + 20 = 40.
    EXPECT_EQ(player.account().diamonds, 2000 - 40);
}

} // namespace
} // namespace world
