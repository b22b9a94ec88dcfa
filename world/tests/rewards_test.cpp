/*
 * Checks the clicker game, the daily prize, the reward shop, the December calendar and the forward
 * movement of trucks. The tests send requests as a newly registered player and move the clock by
 * changing now, so waiting times are exact to the second. Where play would take too long to reach
 * a state, it is written straight into the database. Expected sums follow from a newcomer's 80,000
 * money and 50 diamonds.
 */
#include "world/core/rewards.h"
#include "world/core/secrets.h"
#include "world/tests/world_test.h"

namespace world {
namespace {

class Rewards : public WorldTest {
protected:
    // Both fields travel as base64, and the place says which bonus the video was watched for.
    static Posted video(const char* place)
    {
        return {{"product", toBase64(place)}, {"provider", toBase64("LocalClips")}};
    }
    static Posted worker(Int product) { return {{"product", product}, {"upgrade", "auto"}}; }
    static Posted door(Int number, Int force = 0) { return {{"day", number}, {"force", force}}; }
    // Goes through the status request, so jobs that have ended by now are included.
    static double money(const Client& player) { return player.ask("clicker/getStatus.php")["clicker"]["money"]; }

    Client clickerWith(double amount)
    {
        Client anna = newcomer("anna");
        // A newcomer has no clicker until joinClicker, so the row that the update changes must be
        // made first.
        EXPECT_EQ(anna.post("clicker/getStatus.php").message, "no-clicker");
        anna.ask("joinClicker");
        db.run("UPDATE clickers SET money = ? WHERE company_id = ?", amount, anna.id);
        return anna;
    }

    /// Noon on a day of the calendar.
    void goToDecember(Int number) { now = 1'606'773'600 + (number - 1) * day + 12 * hour; }
};

TEST_F(Rewards, ClickerPaysEachJobOnceEvenWhileTheGameIsOff)
{
    const Client anna = clickerWith(400);
    anna.ask("clicker/runProduct.php", worker(1));
    now += 1;
    EXPECT_TRUE(anna.post("clicker/runProduct.php", worker(1)).refused("worker_busy"));
    now += 100;
    EXPECT_EQ(money(anna), 402);
    // Asking again must not pay the same job twice.
    EXPECT_EQ(money(anna), 402);

    // The power-up costs 400 of the 402. From here on the worker starts its next job by itself.
    EXPECT_EQ(anna.ask("clicker/powerUpProduct.php", worker(1))["money"], 2);
    anna.ask("vlogTrace", video("doubleClicker"));
    // A job takes 2 seconds, so 10,801 seconds hold 5,400 whole jobs. Those ending at seconds 2 to
    // 7,198 are doubled, and the one ending at exactly 7,200 is not.
    now += 3 * hour + 1;
    // 5,400 jobs of 2, of which the 3,599 that ended before the two hours were up count twice.
    EXPECT_EQ(money(anna), 2 + 10800 + 7198);
    // The odd second left over above was not lost: one more completes job 5,401 and pays 2.
    now += 1;
    EXPECT_EQ(money(anna), 18002);

    // Half an hour is 900 jobs of 2 seconds, each paying 2.
    EXPECT_EQ(anna.ask("clicker/get30minBonus.php", video("bonus30min"))["added_money"], 1800);
    EXPECT_TRUE(anna.post("clicker/get30minBonus.php", video("bonus30min")).refused("bonus_not_due"));
}

TEST_F(Rewards, JobsShorterThanASecondCanBeTappedNoFasterThanTheyRun)
{
    const Client anna = clickerWith(0);
    db.run("UPDATE clicker_workers SET level = 30 WHERE company_id = ? AND product = 1", anna.id);
    anna.ask("clicker/runProduct.php", worker(1));
    // The clock stands still. The second tap is accepted and collects 60 for the first job, but a
    // third within the same second is refused.
    EXPECT_EQ(anna.ask("clicker/runProduct.php", worker(1))["money"], 60);
    EXPECT_TRUE(anna.post("clicker/runProduct.php", worker(1)).refused("worker_busy"));
}

TEST_F(Rewards, RefusalsChangeNothing)
{
    const Client anna = clickerWith(5);
    // This token is valid together with "448wheel", as the accepted prize below shows. The two bad
    // proofs each change one half of that pair.
    const Text token = toBase64("71931") + "-dv-" + toBase64("10000");
    const std::tuple<const char*, Posted, const char*> cases[]{
        {"clicker/runProduct.php", worker(2), "worker_not_hired"},
        {"clicker/runProduct.php", worker(11), "not_found"},
        {"clicker/upgradeProduct.php", worker(1), "not_enough_money"},
        {"clicker/powerUpProduct.php", worker(1), "not_enough_money"},
        {"clicker/powerUpProduct.php", {{"product", 1}, {"upgrade", "free"}}, "bad_field"},
        {"vlogTrace", video("bonus30min"), "bad_proof"},
        {"clicker/get30minBonus.php", video("bonus30min"), "bonus_needs_dispatcher"},
        {"clicker/buyPlane.php", {}, "not_enough_money"},
        {"redeemReward", {{"product", "reward_20k"}}, "not_enough_planes"},
        {"redeemReward", {{"product", "reward_1m"}}, "not_found"},
        {"giveDailyPrize", {{"token", "MQ==-dv-MTAwMDA="}, {"verify", toBase64("448wheel")}}, "bad_proof"},
        {"giveDailyPrize", {{"token", token}, {"verify", toBase64("855wheel")}}, "bad_proof"},
        {"claimDecemberCalendar", door(1), "calendar_closed"},
        {"convertKRZtoMoney", {{"krz", 51}}, "not_enough_krz"},
        {"convertKRZtoMoney", {{"krz", -1}}, "bad_field"},
        {"convertKRZtoMoney", {{"krz", 0}}, "nothing_to_exchange"},
    };
    for (const auto& [operation, fields, key] : cases)
        EXPECT_TRUE(anna.post(operation, fields).refused(key)) << operation;
    EXPECT_TRUE(anna.postAuth("getDiamonds", {{"password", "guess"}}).refused("wrong_password"));
    // Compared after all the refusals, so a single one that took or paid something would show.
    EXPECT_EQ(money(anna), 5);
    EXPECT_EQ(anna.company().money, 80000);
    EXPECT_EQ(anna.account().diamonds, 50);

    const Posted secondSegment{{"token", token}, {"verify", toBase64("448wheel")}};
    // The refused attempts must not have used up the day's prize.
    EXPECT_EQ(anna.ask("giveDailyPrize", secondSegment),
              (Json{{"reward", "money"}, {"value", 2000}, {"next_daily_prize", start + day}}));
    // One second short of the full day.
    now += day - 1;
    EXPECT_TRUE(anna.post("giveDailyPrize", secondSegment).refused("prize_not_due"));
    EXPECT_EQ(anna.company().money, 82000);
}

TEST_F(Rewards, PlanesOutliveAResetAndTheShopIsRestocked)
{
    const Client anna = clickerWith(12e6);
    // The first plane costs 1 million and the second 10 million, which leaves 1 of the 12 million.
    EXPECT_EQ(anna.ask("clicker/buyPlane.php")["money"], 11e6);
    EXPECT_EQ(anna.ask("clicker/buyPlane.php")["money"], 1e6);
    // Joining again resets the clicker; the planes must remain.
    anna.ask("joinClicker");
    EXPECT_EQ(anna.ask("clicker/getStatus.php")["clicker"]["planes"], "2.0");

    const Posted offer{{"product", "reward_20k"}};
    anna.ask("redeemReward", offer);
    EXPECT_TRUE(anna.post("redeemReward", offer).refused("offer_sold_out"));
    now += 6 * hour;
    anna.ask("redeemReward", offer);
    // The newcomer's 80,000 plus two rewards of 20,000; the attempt while sold out paid nothing.
    EXPECT_EQ(anna.company().money, 120000);
    EXPECT_EQ(anna.counter("total_planes"), 2);
}

TEST_F(Rewards, CalendarSellsMissedDaysAndRewardsAFullRow)
{
    goToDecember(2);
    const Client anna = newcomer("anna");
    // Force opens a missed door, not one whose day is still to come.
    EXPECT_TRUE(anna.post("claimDecemberCalendar", door(3, 1)).refused("door_not_due"));
    EXPECT_EQ(anna.post("claimDecemberCalendar", door(1)).code, "5");
    // The string has one digit for each of the 25 doors. Forcing the missed door costs 15 of the
    // 50 diamonds, and the refused repeat costs nothing.
    EXPECT_EQ(anna.ask("claimDecemberCalendar", door(1, 1))["december"], "1" + Text(24, '0'));
    EXPECT_TRUE(anna.post("claimDecemberCalendar", door(1, 1)).refused("door_opened"));
    EXPECT_EQ(anna.account().diamonds, 35);

    for (Int number = 2; number < 25; ++number) {
        goToDecember(number);
        anna.ask("claimDecemberCalendar", door(number));
    }
    goToDecember(25);
    // The special reward needs all 25 doors, including the one that was bought. Bert opens only
    // the last door and gets money.
    EXPECT_EQ(anna.ask("claimDecemberCalendar", door(25))["reward"], "special1");
    EXPECT_EQ(anna.company().trucks, 3);
    EXPECT_EQ(newcomer("bert").ask("claimDecemberCalendar", door(25))["reward"], "money");
}

TEST_F(Rewards, TrucksMoveForwardButNeverPastTheirDestination)
{
    Client anna = newcomer("anna");
    // Covers a truck without a destination, one closer than the 250 km of the move, and one
    // farther away.
    for (const Int km : {0, 100, 1000}) {
        Truck truck = rewards::addTruck(anna, 3);
        startLeg(truck, km ? berlin : 0, km, 0);
        db.save(truck);
    }
    rewards::moveTrucksForward(anna, 250);
    std::vector<double> left;
    for (const Truck& truck : anna.all<Truck>())
        left.push_back(truck.route_remaining);
    // The truck with 100 km to go stops at 0.1 rather than 0, so the move itself never makes it
    // arrive. The other goes from 1000 to 750.
    EXPECT_THAT(left, testing::ElementsAre(0, 0.1, 750));
}

} // namespace
} // namespace world
