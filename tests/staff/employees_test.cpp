/*
 * Tests hiring, training, skipping and firing of drivers and mechanics. The first test runs the
 * two upgrade screens alone on hand-made User data; the StaffGame tests tap through the windows
 * and compare the form that was sent, the client's User data and the texts on screen. A test that
 * edits the world by SQL logs in again before it relies on the new values. Edits made straight to
 * User exist in the client alone, so requests that depend on them may need a scripted reply.
 */
#include "staff/employees/staffupgrades.h"
#include "tests/support/gametest.h"

#include <QQuickItem>

namespace {

using StaffRules = CoreTest;

TEST_F(StaffRules, ClockButtonsFollowWhatIsMissingAndOwned)
{
    struct Case {
        int missing, owned;
        bool driverCanAdd, mechanicCanAdd;
        int several;
    };
    // Drivers and mechanics are separate lists, so both can use id 1 and openUpgrades(1) finds a
    // person on either screen.
    User::drivers.emplace_back().id = User::mechanics.emplace_back().id = 1;
    User::drivers[0].rating = User::mechanics[0].rating = 2;
    headquarter_drivers_upgrades driver;
    service_mechanics_upgrades mechanic;
    for (QQmlParserStatus* screen : std::initializer_list<QQmlParserStatus*>{&driver, &mechanic})
        screen->componentComplete();

    // The expected "several" is the smaller of missing and owned, but 0 when that is below 2: 20
    // missing with 7 owned gives 7, 3 with 10 gives 3, 20 with 1 gives 0. The two screens differ
    // in one row, one point missing with none owned. A negative missing count means more points
    // than needed and offers nothing.
    for (const Case& test : {Case{20, 7, true, true, 7},
                             {3, 10, true, true, 3},
                             {20, 1, true, true, 0},
                             {1, 5, true, true, 0},
                             {1, 0, true, false, 0},
                             {5, 0, false, false, 0},
                             {0, 1, false, false, 0},
                             {-2, 5, false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << test.missing << " missing, " << test.owned << " owned");
        User::me.clock = test.owned;
        // Missing points are turned into a clock total: 7 owned and 20 missing puts the driver at
        // 20 of 40 and the mechanic at 0 of 20.
        User::drivers[0].clocks = 40 - test.missing;
        User::mechanics[0].clocks = 20 - test.missing;
        driver.openUpgrades(1);
        mechanic.openUpgrades(1);
        EXPECT_EQ(driver.canAdd(), test.driverCanAdd);
        EXPECT_EQ(mechanic.canAdd(), test.mechanicCanAdd);
        EXPECT_EQ(driver.several(), test.several);
        EXPECT_EQ(mechanic.several(), test.several);
    }
    driver.addClocks(0);
    EXPECT_EQ(network.count("addDriverClockPoints"), 0);
}

class StaffGame : public GameTest {
protected:
    // Checks the price in the dialog before confirming, because confirming closes the question. A
    // wrong price is recorded but does not stop the test, so the steps after it still run.
    void skip(const QString& price)
    {
        tap("skip");
        EXPECT_TRUE(dialog().message.contains(price)) << dialog().message.toStdString();
        confirm();
    }
};

TEST_F(StaffGame, ANewcomerHiresTrainsAndLicensesADriver)
{
    loginAsNewcomer();
    QStringList hooks;
    const QObject listener;
    // The listener is declared after hooks and so destroyed first, which cuts the connection
    // before the list it writes to is gone.
    QObject::connect(&entries(), &Entries::tutorialCheck, &listener, [&](const QString& action) { hooks << action; });
    openBuilding(BuildingType::Headquarter, 3);
    // The count is cumulative. All three taps hire somebody, yet the hook is reported once, on the
    // first tap of the top row.
    for (const auto& [button, calls] : {std::pair{"hire#2", 0}, {"hire#0", 1}, {"hire#0", 1}}) {
        tap(button);
        EXPECT_EQ(hooks.count("eachHireDrivers.hireDriver"), calls);
    }
    ASSERT_EQ(User::drivers.size(), 3);
    EXPECT_EQ(User::me.last_driver, startTime);
    expectAgreesWithFreshLogin();

    const int id = User::drivers[0].id;
    world.sql(QString("UPDATE drivers SET clocks = 22 WHERE id = %1").arg(id));
    world.sql("UPDATE accounts SET diamonds = 100");
    relogin();
    openBuilding(BuildingType::Headquarter, 2);
    tap("details#0");
    tap("training");
    tap("addSeveral");
    // The 10 points join the 22 from the database, and the rating upgrade uses 10 of the 32, which
    // is why 22 is shown next.
    EXPECT_EQ(network.last("addDriverClockPoints"), (Form{{"driver_id", id}, {"clocks", 10}}));
    EXPECT_EQ(User::me.clock, 0);
    tap("upgrades_rating/upgrade");
    EXPECT_EQ(text("upgrades_rating/clocks"), "22/20");
    tap("back");
    // A newcomer plays in the speed world, where the hour of this course takes a minute.
    EXPECT_EQ(text("countdown"), "00:01:00");
    EXPECT_FALSE(shown("fire"));
    skip("10");

    tap("training");
    tap("upgrades_fragile/upgrade");
    EXPECT_EQ(network.last("getDriverLicense"), (Form{{"driver_id", id}, {"license", "fragile"}}));
    EXPECT_FALSE(shown("upgrades_fragile"));
    EXPECT_EQ(User::me.diamonds, 90);

    // A copy is needed, since logging in again replaces the list that a reference would point
    // into.
    const Drivers trained = User::drivers[0];
    relogin();
    EXPECT_EQ(User::drivers[0], trained);
    EXPECT_EQ(trained.rating, 2);
    EXPECT_EQ(User::company.money, 80000 - 1000 - 5000);
    expectAgreesWithFreshLogin();
}

TEST_F(StaffGame, AFailedHireEndsItsWaitAndARefusedOneReloads)
{
    login();
    openBuilding(BuildingType::Service, 4);
    // A failure shows its message and leaves the list alone, while a refusal means the list is out
    // of date and fetches it a second time. The second tap also proves that the button is usable
    // again after the failure.
    network.fail("hireMechanic", "Timeout");
    tap("hire#0");
    EXPECT_EQ(warning(), "Timeout");
    EXPECT_EQ(network.count("getMechanicsList"), 1);

    network.refuse("hireMechanic", "Gone");
    tap("hire#0");
    EXPECT_EQ(network.count("getMechanicsList"), 2);
    EXPECT_EQ(count("candidate"), 6);
}

TEST_F(StaffGame, DirectHireAsksForEachChoiceAndChargesItsTable)
{
    login();
    const qint64 krz = User::me.diamonds;
    emit entries().openDirectHire();
    // The caption of the hire button names the next choice still open and turns into the price
    // once none is left.
    for (const auto& [choice, caption] :
         {std::pair{"mechanic", "Choose a gender"}, {"female", "Choose a rating"}, {"rating5", "Hire - 150 KRZ"}}) {
        tap(choice);
        EXPECT_EQ(text("hire"), caption);
    }
    type("firstname", "Ada");
    tap("hire");
    // The form carries a trailing blank after the first name, but the mechanic is stored without
    // it.
    EXPECT_EQ(network.last("hireMechanicKRZ"), (Form{{"rating", 5}, {"gender", "female"}, {"name", "Ada "}}));
    EXPECT_EQ(User::mechanics.last().name, "Ada");

    tap("driver");
    tap("rating3");
    tap("hire");
    EXPECT_EQ(User::drivers.last().rating, 3);
    EXPECT_EQ(User::me.diamonds, krz - 150 - 40);
    expectAgreesWithFreshLogin();
}

TEST_F(StaffGame, FiringFromASeatEmptiesIt)
{
    login();
    world.sql("UPDATE trucks SET route_destination = 0");
    world.sql("UPDATE drivers SET blocked_finish = 0");
    relogin();
    // The member serves as the predicate, so this finds the first truck whose second seat is
    // taken. It is copied because firing and logging in change the original, and the demo company
    // must own such a truck.
    const UserTruck truck = *std::ranges::find_if(User::trucks, &UserTruck::driver2);
    emit entries().showDriver(truck.driver2);
    EXPECT_TRUE(texts("details_infos").contains(truck.plate));
    tap("fire");
    confirm();
    EXPECT_FALSE(shown("driverPanel"));
    // The first pass checks what the reply left in the client, the second what remains after the
    // comparison with a fresh login.
    for (int login = 0; login < 2; ++login) {
        EXPECT_EQ(User::truck(truck.id)->driver1, truck.driver1);
        EXPECT_EQ(User::truck(truck.id)->driver2, 0);
        expectAgreesWithFreshLogin();
    }
}

TEST_F(StaffGame, DriversComeThirtyToAPageAndFiringReturnsToTheFirst)
{
    login();
    User::drivers.resize(31);
    User::drivers.last().id = 9000;
    openBuilding(BuildingType::Headquarter, 2);
    EXPECT_EQ(item("staffList")->property("count"), 30);
    tap("nextPage");
    tap("EachHiredDriver9000/details");
    // Driver 9000 was added in the client alone, so the reply is scripted. Firing leaves 30 of 31,
    // exactly one page, and the second page must vanish.
    network.succeed("fireDriver");
    tap("fire");
    confirm();
    EXPECT_EQ(item("staffList")->property("count"), 30);
    EXPECT_FALSE(shown("nextPage"));
}

TEST_F(StaffGame, AMechanicsSkipFreesTheJobButNotAfterACourse)
{
    login();
    // Books every mechanic on the first truck, which stays busy for 7800 seconds whatever finish
    // time the mechanics get.
    const auto book = [](qint64 finish) {
        User::trucks[0].blocked_finish = startTime + 7800;
        for (Mechanics& mechanic : User::mechanics) {
            mechanic.truck = User::trucks[0].id;
            mechanic.blocked_finish = finish;
            mechanic.other_mechanics_blocked = 3;
        }
    };
    book(startTime + 7800);
    openBuilding(BuildingType::Service, 3);
    tap("details#0");
    network.succeed("skipMechanicTime", R"({"diamonds_used": 90})");
    skip("90");
    EXPECT_EQ(User::trucks[0].blocked_finish, 0);
    EXPECT_EQ(User::mechanics.last().blocked_finish, 0);

    // The mechanics are free again but still name the truck. Skipping a course must therefore not
    // be taken for skipping the job, and the truck keeps its finish time.
    book(0);
    tap("training");
    tap("addSeveral");
    tap("upgrade");
    tap("back");
    skip("10");
    EXPECT_EQ(User::trucks[0].blocked_finish, startTime + 7800);
}

} // namespace
