/*
 * Plays the clicker through its page and checks the money, timers and requests that follow,
 * besides the wording of its amounts. Tests write money, workers and planes straight into the test
 * world's database, and the page picks them up when it opens or when focus returns to it. Time is
 * moved by advance and jump, so expected sums are exact: finished jobs times the worker's pay.
 * Replies can be scripted, refused or held back to reach the failure paths.
 */
#include "rewards/clicker/moneyformat.h"
#include "tests/support/gametest.h"

#include <QGuiApplication>

namespace {

class ClickerMoney : public CoreTest {};

// Below a million an amount is rounded, from a million on it is cut: 1,234.56 becomes 1,235, but
// 1,999,999.9 stays at 1.99 million.
TEST_F(ClickerMoney, IsCutAndNamedByItsScale)
{
    // The double nearest to 1e23 lies slightly below it, so dividing by 1e21 and simply cutting
    // would show 99.99 sextillion instead of 100.
    const std::pair<double, const char*> cases[]{{0, "$ 0 "},
                                                 {12.5, "$ 12.50 "},
                                                 {999, "$ 999 "},
                                                 {1234.56, "$ 1,235 "},
                                                 {999999, "$ 999,999 "},
                                                 {1e6, "$ 1.00 million"},
                                                 {1999999.9, "$ 1.99 million"},
                                                 {1.2e7, "$ 12 million"},
                                                 {123456789, "$ 123.45 million"},
                                                 {1e11, "$ 100 billion"},
                                                 {1e15, "$ 1 quadrillion"},
                                                 {1.5e15, "$ 1.50 quadrillion"},
                                                 {1e23, "$ 100 sextillion"},
                                                 {1e308, "$ 100 uncentillion"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(MoneyFormat::Default(value), shown);
}

class ClickerGame : public GameTest {
protected:
    /// The demo's clicker without its dispatchers: the first worker earns 68 in 0.5 s, the fourth 36,000 in 15 s.
    void openWith(const QString& money)
    {
        login();
        // Both updates must come before the tap, because opening the page is what loads the
        // clicker. With no worker automated, money grows just by the jobs a test starts.
        world.sql("UPDATE clicker_workers SET automated = 0, started = 0");
        world.sql("UPDATE clickers SET money = " + money);
        tap("RigvolkSideBar");
    }

    void watchVideo()
    {
        // The two steps add up to 6 s, a length the doubling timer's expected value relies on.
        advance(5s);
        advance(1s);
    }
};

TEST_F(ClickerGame, ANewcomerGetsOneAndWorksUpToAnUpgrade)
{
    loginAsNewcomer();
    tap("RigvolkSideBar");
    advance(250ms);
    EXPECT_TRUE(waiting());
    advance(750ms);
    EXPECT_FALSE(waiting());

    // The newcomer cannot pay yet, so the tap must not even reach the server.
    tap("product1/buy");
    EXPECT_EQ(network.count("clicker/upgradeProduct.php"), 0);
    for (int job = 0; job < 3; ++job) {
        tap("product1/run");
        advance(2s);
    }
    EXPECT_EQ(text("moneyText"), "$ 6 ");
    // The upgrade costs 5.65, which leaves 0.35 of the 6 earned and doubles the pay per job from 2
    // to 4.
    tap("product1/buy");
    EXPECT_EQ(network.last("clicker/upgradeProduct.php"), (Form{{"product", 1}}));
    EXPECT_EQ(text("moneyText"), "$ 0.35 ");
    EXPECT_EQ(text("product1/currentLevel"), "2/10");
    EXPECT_EQ(text("product1/currentEarning"), "$ 4 ");
}

TEST_F(ClickerGame, GivesUpAfterThreeCreationsAndOnARefusal)
{
    login();
    // Four replies are needed: one for opening the page and one after each of the three attempts
    // to create a clicker.
    for (int i = 0; i < 4; ++i)
        network.script("clicker/getStatus.php", R"({"status":"info","message":"no-clicker"})");
    tap("RigvolkSideBar");
    for (int round = 0; round < 3; ++round) {
        advance(250ms);
        advance(750ms);
    }
    EXPECT_EQ(network.count("joinClicker"), 3);
    EXPECT_EQ(warning(), "Please, try again!");
    EXPECT_FALSE(shown("clicker") || waiting());

    network.refuse("clicker/getStatus.php", "Closed");
    tap("RigvolkSideBar");
    EXPECT_FALSE(shown("clicker") || waiting());
}

TEST_F(ClickerGame, EachTapReachesTheServerAndAFailedJobEarnsNothing)
{
    openWith("0");
    // Both runs are sent while replies are held; the refusal then meets the first one, product 1.
    network.hold("clicker/runProduct.php");
    network.refuse("clicker/runProduct.php", "No");
    tap("product1/run");
    tap("product4/run");
    // The first worker's half second is over by now, yet nothing is credited while its reply is
    // outstanding.
    advance(1s);
    EXPECT_EQ(text("moneyText"), "$ 0 ");
    network.release();
    EXPECT_EQ(network.forms("clicker/runProduct.php"), (QList<Form>{{{"product", 1}}, {{"product", 4}}}));
    // With the 1 s before the release this makes the fourth worker's 15 s, so a job is timed from
    // the tap and not from the reply. The sum holds no 68 from the refused job.
    advance(14s);
    EXPECT_EQ(text("moneyText"), "$ 36,000 ");
}

TEST_F(ClickerGame, ADispatcherEarnsWhatTheServerPaysAlsoWhileTheGameIsOff)
{
    openWith("400");
    tap("dispatcher_button");
    tap("product1/buyAuto");
    EXPECT_EQ(network.last("clicker/powerUpProduct.php"), (Form{{"product", 1}, {"upgrade", "auto"}}));
    EXPECT_TRUE(shown("product1/speedArrow"));
    // Buying the dispatcher uses up the 400. Six jobs of 0.5 s fit in 3 s, and 6 x 68 = 408.
    advance(3s);
    EXPECT_EQ(text("moneyText"), "$ 408 ");
    tap("clicker/close");
    // Together with the 3 s above, 100 s have passed: 200 jobs x 68 = 13,600, although the page
    // was closed for most of them.
    jump(97s);
    tap("RigvolkSideBar");
    EXPECT_EQ(text("moneyText"), "$ 13,600 ");
}

TEST_F(ClickerGame, OnlyAVideoWatchedToItsEndPaysAndOnlyItsAsker)
{
    openWith("0");
    tap("double/watch");
    tap("skipVideo");
    tap("double/watch");
    EXPECT_EQ(warning(), "Any video is not ready at the moment! Please try again later!");
    // Lets the time of a full video pass after the skipped one, so that the next request finds a
    // video ready.
    watchVideo();

    QObject other;
    // The video runs to its end, but another object asked for it, so the clicker must not report
    // it.
    emit entries().showRewardedVideo(&other, "doubleClicker");
    watchVideo();

    expectLog("The ad did not finish due to an error.");
    tap("double/watch");
    // Leaving the foreground during the video ends it with the logged error and without a reward.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    watchVideo();
    EXPECT_EQ(network.count("vlogTrace"), 0);

    for (int video = 0; video < 2; ++video) {
        tap("double/watch");
        watchVideo();
    }
    const Form report{{"product", "ZG91YmxlQ2xpY2tlcg=="}, {"provider", "TG9jYWxDbGlwcw=="}};
    EXPECT_EQ(network.forms("vlogTrace"), (QList<Form>{report, report}));
    // Four hours less the 6 s of one video. The second video does not double again either: 72,000
    // is twice 36,000, not four times.
    EXPECT_EQ(text("double/timer"), "03:59:54");
    EXPECT_EQ(text("product4/currentEarning"), "$ 72,000 ");

    // The bonus counts automated workers and leaves the running doubling out: 30 minutes hold
    // 3,600 jobs of 0.5 s, and 3,600 x 68 = 244,800.
    world.sql("UPDATE clicker_workers SET automated = 1 WHERE product = 1");
    tap("bonus30min/watch");
    confirm();
    watchVideo();
    EXPECT_EQ(success(), "You've got $ 244,800 ");
    // This stops 90 s short of two hours, and the warning gives the rest in whole minutes, cut to
    // 1.
    jump(7110s);
    tap("bonus30min/watch");
    EXPECT_EQ(warning(), "You can only receive another bonus after 1 minutes.");
}

TEST_F(ClickerGame, PlanesAreBoughtRedeemedAndKeptThroughAReset)
{
    openWith("1e10");
    // The page is already open, so focusReturned is needed to make it read the new planes.
    world.sql("UPDATE clickers SET planes = 10, planes_bought = 4");
    emit entries().focusReturned();
    tap("redeem_button");
    tap("buyPlane");
    // The price grows tenfold with each plane bought: 1 million at first, 10 billion after four,
    // which is exactly the money at hand, and 100 billion after five.
    EXPECT_EQ(text("planePriceText"), "$ 100 billion");

    const auto money = User::company.money;
    // Five hours are still running, so the 48 bought must be added to them, giving 53, rather than
    // counted from now.
    User::me.premium_speed = startTime + 5 * 3600;
    for (const QString offer : {"reward_60k", "reward_48_speed", "reward_2_driver", "reward_2_truck"}) {
        tap(offer + "/price");
        EXPECT_EQ(network.last("redeemReward"), (Form{{"product", offer}}));
    }
    EXPECT_EQ(User::company.money, money + 60000);
    EXPECT_EQ(User::me.premium_speed, startTime + 53 * 3600);

    tap("resetProgress");
    confirm();
    tap("redeem_button");
    // Ten planes and the bought one, less the four offers, leave 2. The reset brings the price
    // back to its start but keeps the planes.
    EXPECT_EQ(text("ownPlanesText"), "2");
    EXPECT_EQ(text("planePriceText"), "$ 1.00 million");

    // QDateTime takes this as local time, 30 s before 18:00, when new offers become available.
    // User::changed makes the page show the new time.
    GLOBAL::server_time = QDateTime({2026, 3, 2}, {17, 59, 30}).toSecsSinceEpoch();
    User::changed();
    EXPECT_EQ(text("timeToRedeem"), "More available after: 00:00:30");
    expectAgreesWithFreshLogin();
}

} // namespace
