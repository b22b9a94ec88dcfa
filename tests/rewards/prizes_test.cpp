/*
 * Plays the daily wheel and the December calendar and compares what the player sees with what the
 * server grants. The helpers spin the wheel through its whole animation or open the calendar on a
 * chosen day; the tests then check prizes, refusals and the effects on money, drivers and level.
 * Some finish by comparing the client's state with that of a fresh login.
 */
#include "tests/support/gametest.h"

#include <QQuickItem>

namespace {

class Prizes : public GameTest {
protected:
    void spin()
    {
        tap("dailyReward");
        tap("spinButton");
        EXPECT_FALSE(shown("buttonClose") || shown("spinButton"));
        // The wheel turns for about six seconds, during which it can be neither closed nor spun
        // again. The further 2.5 s let the celebration pass, after which the tests use the close
        // button.
        advance(6100ms);
        EXPECT_TRUE(shown("winParticles"));
        advance(2500ms);
    }

    /// Logs in at level 1, 3725 seconds before this day of December 2020 ends, and opens the calendar from the header.
    void openCalendar(int day, const QString& opened)
    {
        // The base is the midnight that starts December 1 two hours ahead of UTC, so adding the
        // day's number gives the end of that day. 3,725 s before it is 01:02:05.
        world.setTime(1606773600 + day * 86400 - 3725);
        login();
        // Level 1 with no score lets a small amount of experience lift the player to level 2.
        world.sql("UPDATE players SET level = 1, current_score = 0, next_level = 100, december = '" + opened + "'");
        relogin();
        tap("adventCalendar");
    }
};

TEST_F(Prizes, TheWheelClaimsTheSegmentUnderItsPointerOnceADay)
{
    login();
    EXPECT_EQ(text("dailyReward/caption"), "NOW");
    spin();
    // Twelve segments of 30 degrees each, turned in the negative direction: a rotation of -1,890
    // gives 63, and 63 % 12 picks segment 3, "6h PR. SPEED".
    const int segment = qRound(-item("wheelToRotate")->rotation() / 30) % 12;
    const QStringList labels{"6h PR. DRIVERS", "2.000 EUR",  "500 EUR", "6h PR. SPEED", "6h PR. TABLE", "1.000 EUR",
                             "+2 REP",         "75% Energy", "500 EUR", "2.000 EUR",    "+2 REP",       "500 EUR"};
    EXPECT_EQ(text("selectedText"), labels[segment]);
    EXPECT_EQ(network.count("startDailySpin"), 1);
    // The claim's second field must be built from the segment that is seen: for segment 3 the
    // encoded text is 522wheel.
    EXPECT_EQ(network.last("giveDailyPrize").value(1, {"", ""}),
              FormField("verify", base64(QString::number(segment * 37 + 411) + "wheel")));

    tap("buttonClose");
    EXPECT_EQ(text("dailyReward/caption"), "24:00:00");
    tap("dailyReward");
    EXPECT_FALSE(shown("wheel"));
    expectAgreesWithFreshLogin();
}

TEST_F(Prizes, OnlyTheReplyNamesTheWheelsPrizeAndAFailedClaimIsToldOf)
{
    login();
    network.fail("giveDailyPrize", platform::droppedConnection, 11);
    spin();
    EXPECT_EQ(warning(), "Please, try again!");
    // A failed claim does not use up the day's spin, so the wheel opens again below.
    tap("buttonClose");

    User::drivers[0].energy_left = 80;
    User::drivers[1].energy_left = 30;
    // The prize raises drivers to 75 and does not add 75: the one at 30 goes up, the one at 80
    // keeps its energy. A next prize time of 1 is long past, which allows another spin at once.
    network.succeed("giveDailyPrize", R"({"reward":"energy","value":75,"next_daily_prize":1})");
    spin();
    tap("buttonClose");
    EXPECT_EQ(User::drivers[0].energy_left, 80);
    EXPECT_EQ(User::drivers[1].energy_left, 75);

    expectLog("Unreadable value");
    // The value cannot be read, but the rest of the reply still counts, so the next prize time is
    // taken over.
    network.succeed("giveDailyPrize", R"({"reward":"money","value":"lots","next_daily_prize":2000000000})");
    spin();
    settle();
    EXPECT_EQ(User::me.next_daily_prize, 2000000000);
}

TEST_F(Prizes, TheCalendarGivesTodaysGiftAndSellsAMissedOne)
{
    openCalendar(10, "1010");
    const auto money = User::company.money;
    const auto krz = User::me.diamonds;
    // Doors 1 and 3 of 25 are open.
    EXPECT_EQ(count("cover"), 23);
    EXPECT_EQ(text("remainingTime"), "01:02:05");

    tap("day11");
    EXPECT_EQ(warning(), "No peeking! That day has not come yet.");
    tap("day10");
    EXPECT_EQ(success(), "Your gift: 10000 EUR!");
    EXPECT_EQ(User::company.money, money + 10000);
    // A missed door costs 15 KRZ after confirmation, and this one holds 10, so the balance falls
    // by 5.
    tap("day2");
    confirm();
    EXPECT_EQ(network.last("claimDecemberCalendar"), (Form{{"day", 2}, {"force", 1}}));
    EXPECT_EQ(User::me.diamonds, krz - 15 + 10);
    EXPECT_EQ(count("cover"), 21);

    jump(3725s);
    EXPECT_EQ(text("remainingTime"), "00:00:00");
    EXPECT_EQ(text("currentDay"), "11");
}

TEST_F(Prizes, AFullCalendarEndsWithATruckAndTwoDrivers)
{
    // Days 1 to 24 are marked open, so opening day 25 completes the calendar.
    openCalendar(25, QString(24, '1'));
    const auto drivers = User::drivers.size();
    tap("day25");
    EXPECT_EQ(User::drivers.size(), drivers + 2);
    expectAgreesWithFreshLogin();
}

TEST_F(Prizes, ExperienceFromADoorOpensTheLevelUp)
{
    openCalendar(7, "");
    EXPECT_FALSE(shown("levelUpPanel"));
    // Set low so that the refill to 100 that comes with the new level can be seen.
    User::drivers[0].energy_left = 10;
    tap("day7");
    EXPECT_EQ(text("nextLevel"), "2");
    EXPECT_EQ(User::drivers[0].energy_left, 100);
}

} // namespace
