/*
 * Brings the wheel, the clicker, the premium shop, the clock points and the calendar into chosen
 * states and calls shot with a name for each. Nothing is asserted here; the states are set on the
 * client or by scripted replies and the clock is advanced so that animations stand at a known
 * point.
 */
#include "tests/support/gametest.h"

TEST_F(Gallery, rewardsWheel)
{
    login();
    shot("rewards-buttons");
    tap("dailyReward");
    advance(200ms);
    shot("wheel");
    tap("spinButton");
    // The wheel has stopped by then and its win particles are showing.
    advance(6100ms);
    shot("wheel-celebration");
}

TEST_F(Gallery, rewardsClicker)
{
    login();
    tap("RigvolkSideBar");
    tap("product4/run");
    // A third of the fourth worker's 15 s job, so its progress is partly filled.
    advance(5s);
    shot("clicker");
    tap("dispatcher_button");
    shot("clicker-dispatchers");
    tap("info_button");
    shot("clicker-info");
    tap("info/close");
    tap("double/watch");
    // Two seconds in, the video is still playing.
    advance(2s);
    shot("rewarded-video");
    tap("skipVideo");
    tap("redeem_button");
    shot("plane-shop");
}

TEST_F(Gallery, rewardsPremium)
{
    login();
    // 216,000 s are 2.5 days of premium still to run.
    User::me.premium_speed = startTime + 216000;
    emit entries().openPremium();
    shot("premium");
    tap("exchange_money");
    type("exchangeMoneyInput", "40");
    shot("premium-exchange");
    tap("exchangeMoneyPanel/close");
    User::me.clock = 6;
    emit entries().openClockPoints();
    shot("clock-points");
    User::me.clock = 9;
    // The popup is already open, so it has to be told of the change; with nine points just one
    // more can be bought.
    User::changed();
    shot("clock-points-nine");
    tap("clockPointsPopup/close");
    emit entries().openLevelUp();
    shot("level-up");
}

TEST_F(Gallery, rewardsCalendar)
{
    login();
    // One character per door, starting with day 1: the seventh was missed and the rest up to the
    // eighth are open.
    User::me.december = "11111101";
    network.succeed("custom/decemberCalendar.php",
                    QString(R"({"day":10,"next_day":%1})").arg(startTime + 30000).toUtf8());
    emit entries().openCalendar();
    shot("calendar");
    tap("toggleInfo");
    shot("calendar-rules");
}
