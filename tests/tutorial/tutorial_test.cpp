/*
 * Plays the tutorial by tapping what it asks for, and compares the step shown, the player's state
 * and the number of posts. Between them the tests go the road from first start to first money, try
 * things that a step does not allow, open other popups, have requests refused, and restart on
 * chosen steps. playTo() and obey() carry them forward. relogin() and restart() throw away what
 * the game holds in memory, but the posts recorded in network outlast that, so counts span a whole
 * test.
 */
#include "core/screens/panels.h"
#include "core/session/ui.h"
#include "tests/tutorial/tutorialtest.h"

namespace {

class TutorialPlay : public Newcomer<GameTest> {
protected:
    QRectF area(const QString& path)
    {
        auto* shown = item(path);
        return shown->mapRectToScene(QRectF({}, shown->size()));
    }
};

class WholeRoad : public TutorialPlay, public testing::WithParamInterface<std::pair<int, int>> {};

} // namespace

TEST_P(WholeRoad, fromTheFirstStartToTheFirstMoney)
{
    resize(GetParam().first, GetParam().second);
    advance(2200ms);
    for (const char* control : {"selectEu", "lang_en", "createNew"})
        tap(control);
    type("user", "mira");
    tap("nextEasy");
    type("pass1", "secret1");
    type("pass2", "secret1");
    tap("nextEasy");
    type("name", "Holt Haulage");
    for (const char* control : {"checkCompanyName", "eachCity#1/select", "eachCity/select"})
        tap(control);

    EXPECT_EQ(text("tutorial/speech"), labels::tutorial[0]);
    tap("tutorial/next");
    UI::updateHeader();
    EXPECT_EQ(text("tutorial/speech"), "You just created the company \nHolt Haulage");
    for (int next = 1; next <= lastStep; ++next) {
        // Checked before moving on, so next = 28 looks at step 27, without a bonus request, and
        // next = 29 at step 28, where there has been one.
        EXPECT_EQ(network.count("truckBonus"), next > 28 ? 1 : 0);
        playTo(next);
        ASSERT_EQ(step(), next);
        // What the last purchase or the bonus truck says must not hide what the arrow points at.
        for (const char* toast : {"warningToast", "successToast", "infoToast"}) {
            if (shown(toast) && shown("tutorial/spot")) {
                EXPECT_FALSE(area(toast).intersects(area("tutorial/spot"))) << toast << " at step " << next;
            }
        }
    }
    EXPECT_EQ(User::trucks.size(), 2);
    advance(7s);
    EXPECT_EQ(info(), "A welcome gift: a Korvath K340 is waiting in your garage!");
    // Each round has a signal and a tap, yet must move on by exactly one speech; after the fourth,
    // 25, the tutorial is gone.
    for (int said = 22; said <= 25; ++said) {
        emit entries().tutorialCheck("eachOwnDispatcher.doChangeDrivingStyleWait");
        EXPECT_EQ(text("tutorial/speech"), labels::tutorial[said]);
        tap("tutorial/next");
    }
    EXPECT_FALSE(shown("tutorial"));
    EXPECT_EQ(User::trucks[0].plate, "MIRA 1");

    const qint64 money = User::company.money;
    const QString header = text("headerMoney");
    // Uses advance() rather than jump(), so the timers run on the way. If the button never shows,
    // the tap below ends the test.
    for (int minutes = 0; minutes < 10 && !shown("unloadBtn"); ++minutes)
        advance(1min);
    tap("unloadBtn");
    tap("unloadWithoutVideo");
    EXPECT_GT(User::company.money, money);
    EXPECT_NE(text("headerMoney"), header);
    // The delayed request in the last test goes out after six seconds, so a second one would be
    // counted by now.
    advance(6s);
    EXPECT_EQ(network.count("truckBonus"), 1);

    const qint64 earned = User::company.money;
    restart();
    login({"mira", "secret1", "eu", true});
    EXPECT_EQ(User::company.money, earned);
    EXPECT_EQ(User::trucks.size(), 2);
    EXPECT_FALSE(shown("tutorial"));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, WholeRoad, testing::Values(std::pair(1600, 900), std::pair(1024, 768)));

TEST_F(TutorialPlay, admitsOnlyWhatTheStepNeeds)
{
    beginWithCompany();
    playTo(1);
    tap("building_garage");
    // Sent directly as well, so that the step has to turn away the signal itself and not only the
    // tap.
    emit entries().tutorialCheck("eachBuilding.garage");
    EXPECT_FALSE(shown("buildingWindow"));
    EXPECT_EQ(step(), 1);

    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    tap("buildingWindow/close");
    EXPECT_TRUE(shown("buildingWindow"));
    EXPECT_EQ(step(), 2);

    playTo(plateStep);
    tap("GeneralDialogPopupBtn2");
    EXPECT_TRUE(dialog().open);
    obey();
    tap("custom_plate_cancel");
    EXPECT_TRUE(shown("register_plate_panel"));
}

TEST_F(TutorialPlay, standsAsideForOtherPopups)
{
    beginWithCompany();
    playTo(3);
    Panels::open("Startup/EmailPrompt");
    EXPECT_FALSE(shown("tutorial"));
    Panels::close("Startup/EmailPrompt");
    // This alert must be within the player's reach while the tutorial is on, and closing it must
    // not count as a step.
    messages::printAlertPopup("News", "Read me");
    confirm();
    EXPECT_FALSE(dialog().open);
    EXPECT_EQ(step(), 3);
    playTo(4);
}

TEST_F(TutorialPlay, refusalsAndCancelledDialogsNeitherStrandNorSkip)
{
    beginWithCompany();
    const QStringList operations{"getDriversList",
                                 "hireDriver",
                                 "getAvailableTrucks",
                                 "buyUsedTruck",
                                 "buyTrailer",
                                 "attachTrailer",
                                 "addNewDriver",
                                 "registerTruck",
                                 "getTransports",
                                 "loadTruck",
                                 "truckBonus",
                                 "custom/switchDrivers.php",
                                 "custom/drivingStyle.php"};
    // One refusal each: the first post gets "No" and a second try reaches the server.
    for (const auto& operation : operations)
        network.refuse(operation, "No");
    // Closing the dialog must keep the step, and the next playTo() has to get past it all the
    // same.
    for (const int withDialog : {11, plateStep, 27}) {
        playTo(withDialog);
        tap("dialog/close");
        EXPECT_FALSE(dialog().open);
        EXPECT_EQ(step(), withDialog);
    }
    playTo(lastStep);
    // One truck and not two, because the bonus request was refused as well. Asserted, since
    // trucks[0] is read below.
    ASSERT_EQ(User::trucks.size(), 1);
    EXPECT_EQ(User::drivers.size(), 2);
    EXPECT_NE(User::trucks[0].driver2, 0);
    EXPECT_NE(User::trucks[0].driving_style, 0);
    EXPECT_EQ(network.count("custom/switchDrivers.php"), 2);
}

namespace {

struct Restart {
    int at;
    /// Taps made on that step before the game is closed.
    int taps;
    /// The step shown after the trainer's welcome: the first one not done, past those that only lead to it.
    int resumed;
};

class RestartedTutorial : public TutorialPlay, public testing::WithParamInterface<Restart> {};

} // namespace

TEST_P(RestartedTutorial, takesUpWhereItWasAndAsksForNothingTwice)
{
    const auto [at, taps, resumed] = GetParam();
    beginWithCompany();
    playTo(at);
    for (int tap = 0; tap < taps; ++tap)
        obey();
    // The extra taps must leave the step unfinished, or the case would restart from another one.
    ASSERT_EQ(step(), at);
    relogin();
    EXPECT_EQ(text("tutorial/speech"), labels::tutorial[0]);
    playTo(1);
    EXPECT_EQ(step(), resumed);

    playTo(lastStep);
    // Counted over both sides of the restart: what was done before must not be posted again after.
    // Two drivers are hired, hence the twos.
    const std::pair<const char*, int> asked[]{{"hireDriver", 2},    {"buyUsedTruck", 1},  {"buyTrailer", 1},
                                              {"attachTrailer", 1}, {"addNewDriver", 2},  {"registerTruck", 1},
                                              {"loadTruck", 1},     {"finishTutorial", 1}};
    for (const auto& [operation, times] : asked)
        EXPECT_EQ(network.count(operation), times) << operation;
    EXPECT_EQ(User::trucks.size(), 2);
    // The route has started, so the world counts the tutorial as done even before the trainer's farewell.
    relogin();
    EXPECT_FALSE(shown("tutorial"));
    EXPECT_EQ(User::me.tutorial, 1);
}

// {10, 0, 9} stops at step 10 and resumes at 9, while {4, 0, 5} resumes further on. The ending
// keeps the two cases for step 21 apart as at21 and at21AfterATap, since names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, RestartedTutorial,
    testing::Values(Restart{3, 1, 1}, Restart{4, 0, 5}, Restart{9, 0, 9}, Restart{10, 0, 9}, Restart{11, 0, 9},
                    Restart{12, 0, 12}, Restart{13, 0, 12}, Restart{14, 0, 12}, Restart{15, 0, 12}, Restart{16, 0, 16},
                    Restart{17, 0, 16}, Restart{18, 0, 18}, Restart{19, 0, 18}, Restart{20, 0, 20}, Restart{21, 0, 20},
                    Restart{21, 1, 20}, Restart{22, 0, 23}, Restart{23, 0, 23}, Restart{24, 0, 23}, Restart{25, 0, 23},
                    Restart{26, 0, 23}, Restart{27, 0, 23}, Restart{28, 0, 28}, Restart{29, 0, 28}),
    [](const auto& info) { return "at" + std::to_string(info.param.at) + (info.param.taps ? "AfterATap" : ""); });

TEST_F(TutorialPlay, theBonusTruckComesOnceToOneWhoLeftEarly)
{
    loginAsNewcomer();
    // Run 1 brings the truck and a message; run 2 posts again, but adds no truck and says nothing.
    for (const int run : {1, 2}) {
        emit entries().getTruckBonusWithDelay();
        advance(5900ms);
        EXPECT_EQ(network.count("truckBonus"), run - 1);
        advance(100ms);
        EXPECT_EQ(network.count("truckBonus"), run);
        EXPECT_EQ(User::me.bonus_truck, 1);
        EXPECT_EQ(User::trucks.size(), 1);
        EXPECT_EQ(info().isEmpty(), run == 2);
        EXPECT_EQ(warning(), "");
        expectAgreesWithFreshLogin();
    }
}
