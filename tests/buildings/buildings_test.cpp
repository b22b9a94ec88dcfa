/*
 * Plays the base and its building windows through taps, keys, drags and wheel turns, then compares
 * the screen with the posted requests and the shared User records. A test logs in, puts a building
 * into a chosen state, scripts the replies of the network and moves the clock by hand. Because the
 * window works on the same User records that the tests edit, the order of login, editing and
 * opening matters. The statistics test at the end needs no window and reads the tables directly.
 */
#include "buildings/overview/statistics.h"
#include "localisation/languagepack.h"
#include "tests/support/gametest.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using testing::Contains;
using testing::ElementsAre;

namespace {

class Buildings : public GameTest {
protected:
    /// Opens the garage in this state, which the world knows nothing of.
    CompanyBuildings& openGarage(CompanyBuildings state)
    {
        state.building_type = BuildingType::Garage;
        // The assignment yields the record held by User, so the caller gets a live reference and
        // can watch later replies change it. The login has to come first, because the record must
        // already exist.
        auto& record = *User::buildingOf(BuildingType::Garage) = state;
        openBuilding(BuildingType::Garage);
        return record;
    }

    void drag(QPoint from, QPoint by)
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        // The halfway move gives the window an intermediate position: a drag by (-500, -500) from
        // (800, 860) passes through (550, 610).
        QTest::mouseMove(window(), from + by / 2);
        QTest::mouseMove(window(), from + by);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, from + by);
    }

    void turnWheel(int notches)
    {
        // Qt counts 120 units of angle for one ordinary wheel notch. A positive number of notches
        // zooms in, a negative one zooms out.
        QWheelEvent turn({800, 860}, {}, {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window(), &turn);
    }
};

// Keeps just the values in the order of the table, so ElementsAre checks their number and sequence
// too.
QStringList values(int type, int level)
{
    QStringList all;
    for (const auto& line : stats_list(type, level))
        all.append(line.value);
    return all;
}

} // namespace

TEST_F(Buildings, aNewcomerBuildsTheGasStationFromItsPlot)
{
    loginAsNewcomer();
    // Both balances are noted before anything is bought, since the checks below compare
    // differences and not fixed amounts.
    const qint64 money = User::company.money;
    const qint64 krz = User::me.diamonds;
    const Form building{{"building_type", 6}, {"location_id", User::location.id}};

    tap("building_gas_station");
    EXPECT_TRUE(shown("lvl0"));
    EXPECT_FALSE(shown("tab2"));
    tap("addOne");
    EXPECT_EQ(network.last("useClockForBuilding"), building + Form({{"clocks", 1}}));
    // This tap falls within the rest after the first one, so no second request goes out; 1100 ms
    // later the buttons work again.
    tap("addOne");
    EXPECT_EQ(network.count("useClockForBuilding"), 1) << "the buttons rest for a moment after a tap";
    advance(1100ms);
    tap("addSeveral");
    // One point is already in, so the larger button offers the remaining four of five.
    EXPECT_EQ(network.last("useClockForBuilding"), building + Form({{"clocks", 4}}));

    // The price must be read before the tap, and its thousands separators removed, or it would not
    // convert to a number.
    const qint64 cost = text("upgradeCost").remove(',').toLongLong();
    tap("upgradeButton");
    confirm();
    EXPECT_EQ(network.last("upgradeBuilding"), building);
    EXPECT_EQ(User::company.money, money - cost);
    EXPECT_EQ(text("upgradeWaiting/countdown"), "00:01:00");

    tap("finish_now");
    EXPECT_TRUE(dialog().message.endsWith("Price: 10 KRZ"));
    confirm();
    EXPECT_EQ(network.last("skipBuildingTime"), building);
    EXPECT_EQ(User::me.diamonds, krz - 10);
    EXPECT_THAT(texts("stats"), Contains("5,000 L"));
    EXPECT_TRUE(shown("tab2"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(shown("buildingWindow"));

    expectAgreesWithFreshLogin();
    EXPECT_EQ(text("building_gas_station/level"), "Level: 1/5");
}

// The second button offers the smaller of the points held and the points missing, and hides when
// that is below two. With 5 held and 7 missing it says +5, with 10 held and 7 missing +7. The
// percentages round halves to the even number: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and
// gives 38.
TEST_F(Buildings, theClockButtonsFollowThePointsHeldAndMissing)
{
    login();
    const struct {
        int held, points, needed;
        bool canAdd;
        QString several, percent;
    } cases[] = {{5, 3, 10, true, "+5", "30 %"},
                 {10, 1, 8, true, "+7", "12 %"},
                 {1, 3, 8, true, "", "38 %"},
                 {5, 9, 10, true, "", "90 %"},
                 {0, 3, 10, false, "", "30 %"}};
    for (const auto& [held, points, needed, canAdd, several, percent] : cases) {
        User::me.clock = held;
        openGarage({.level = 1, .current_points = points, .next_level_points = needed});
        EXPECT_EQ(item("addOne")->isEnabled(), canAdd);
        // A hidden button counts as an empty text, so one column covers both its label and its
        // visibility.
        EXPECT_EQ(shown("addSeveral") ? text("addSeveral") : "", several);
        EXPECT_THAT(texts("nextLevelDetails"), Contains(percent));
        EXPECT_FALSE(shown("upgradeButton"));
    }
}

// A garage at level 2 wants the Headquarter at level 3, which is one above what it has here. The
// warning does not block the button: the request goes out and the refusal decides.
TEST_F(Buildings, anUnmetRequirementWarnsButStillAsksTheServer)
{
    login();
    User::buildingOf(BuildingType::Headquarter)->level = 2;
    const auto& garage = openGarage({.level = 2, .current_points = 15, .next_level_points = 15});
    EXPECT_EQ(text("warningLevelUpgrade"), "Upgrade the Headquarter to level 3.");

    network.refuse("upgradeBuilding", "Not yet|7");
    tap("upgradeButton");
    confirm();
    // The toast shows the part of the message before the bar, and the refusal leaves the points in
    // the record untouched.
    EXPECT_EQ(warning(), "Not yet");
    EXPECT_EQ(garage.current_points, 15);
}

TEST_F(Buildings, theKeysStayInsideAQuestion)
{
    login();
    openGarage({.level = 1, .current_points = 10, .next_level_points = 10});
    tap("upgradeButton");
    // Two items take the focus in turn, so the third Tab must be back at the first instead of
    // reaching the window behind.
    for (const char* next : {"dialog/close", "OKGeneralDialogPopup", "dialog/close"}) {
        press(Qt::Key_Tab);
        EXPECT_TRUE(item(next)->hasActiveFocus()) << next;
    }
    press(Qt::Key_Escape);
    EXPECT_FALSE(dialog().open);
    EXPECT_TRUE(shown("buildingWindow"));
}

TEST_F(Buildings, aReplyReachesItsOwnBuildingAfterTheWindowHasClosed)
{
    login();
    const auto& garage = openGarage({.level = 1, .current_points = 10, .next_level_points = 10});
    // This is a copy, unlike the garage reference above, so it keeps the old values for the
    // comparison after the reply.
    const auto headquarter = *User::buildingOf(BuildingType::Headquarter);
    network.hold("upgradeBuilding");
    // The new balance follows from the reply, 900 - 250 = 650, whatever the company owned before.
    network.succeed("upgradeBuilding", R"({"old_money":900,"cost":250,"building":{"working_level":2,
        "next_level_points":15,"working_finish":)" +
                                           QByteArray::number(startTime + 3) + "}}");
    tap("upgradeButton");
    confirm();

    User::me.clock = 5;
    openBuilding(BuildingType::Headquarter);
    tap("addOne");
    EXPECT_EQ(network.count("useClockForBuilding"), 0) << "investing waits for the upgrade";
    // The reply arrives while the Headquarter is open, so it must find the garage by itself and
    // not write to the building on screen.
    network.release();
    EXPECT_EQ(User::company.money, 650);
    EXPECT_EQ(*User::buildingOf(BuildingType::Headquarter), headquarter);

    tap("close");
    advance(3s);
    // Three seconds do not yet bring the new level; the fourth does, without any window open.
    EXPECT_EQ(garage.level, 1);
    advance(1s);
    EXPECT_EQ(text("building_garage/level"), "Level: 2/10");
}

// An unreadable reply does not tell whether the server took the money, so the upgrade must not be
// offered a second time.
TEST_F(Buildings, aPaidStepIsNotOfferedAgainAfterAnUnreadableReply)
{
    expectLog("Unreadable value");
    login();
    openGarage({.level = 1, .current_points = 10, .next_level_points = 10});
    network.succeed("upgradeBuilding", R"({"old_money":"?","cost":250})");
    tap("upgradeButton");
    confirm();
    EXPECT_FALSE(shown("upgradeButton"));

    // The remaining 3601 seconds are one second over an hour and cost 20 KRZ, where the one-minute
    // wait of the newcomer cost 10.
    const auto& garage = openGarage({.level = 1, .working_finish = startTime + 3601, .working_level = 2});
    network.succeed("skipBuildingTime");
    tap("finish_now");
    EXPECT_TRUE(dialog().message.endsWith("Price: 20 KRZ"));
    confirm();
    // The scripted reply is given no data here; level 2 is the working_level set above.
    EXPECT_EQ(garage.level, 2);
}

TEST_F(Buildings, aMissingRecordOrCatalogueEntrySkipsOnlyThatBuilding)
{
    login();
    User::building.removeIf([](const auto& record) { return record.building_type == BuildingType::Accountancy; });
    ENV::buildings.removeIf([](const auto& kind) { return kind.type == BuildingType::Garage; });
    // Removing entries from the lists announces nothing by itself, so the screen has to be told
    // before it is read.
    User::changed();
    EXPECT_EQ(text("building_accountancy/level"), "");
    EXPECT_TRUE(text("building_headquarter/level").endsWith("/10"));
    // Without its catalogue entry the garage still shows its level, but no maximum, and its window
    // has no details of a next level.
    EXPECT_EQ(text("building_garage/level"), "Level: " + QString::number(User::buildingLevel(BuildingType::Garage)));
    tap("building_garage");
    EXPECT_TRUE(shown("stats"));
    EXPECT_FALSE(shown("nextLevelDetails"));
}

TEST_F(Buildings, theBaseMovesAndZoomsWithinBounds)
{
    login();
    auto* ground = item("ground");
    const QPointF home = ground->position();
    const QPoint background(800, 860);

    drag({800, 520}, {0, -100});
    EXPECT_EQ(ground->position(), home) << "a drag that starts on a building";
    press(Qt::Key_Escape);
    // The drag asks for 500 pixels each way but stops at the bounds for scale 1, which are 12 to
    // the left and 115 up.
    drag(background, {-500, -500});
    EXPECT_EQ(ground->position() - home, QPointF(-12, -115));

    turnWheel(7);
    // The tolerance allows for rounding over seven separate zoom steps; the limits 1 and 2 below
    // are met exactly.
    EXPECT_NEAR(ground->scale(), 1.5, 1e-6);
    turnWheel(100);
    EXPECT_DOUBLE_EQ(ground->scale(), 2);
    drag(background, {0, -800});
    const QPointF atTheEdge = ground->position();
    EXPECT_EQ(atTheEdge.y() - home.y(), -787);
    turnWheel(-100);
    EXPECT_DOUBLE_EQ(ground->scale(), 1);
    EXPECT_EQ(ground->position(), atTheEdge) << "only the next move brings it back within bounds";
    // Zooming out left the ground at -787, far beyond the bounds for scale 1. A move of a single
    // pixel is enough to bring it back to -115.
    drag(background, {0, 1});
    EXPECT_EQ(ground->position() - home, QPointF(-12, -115));

    auto* screen = QTest::createTouchDevice();
    QTest::touchEvent(window(), screen).press(0, {740, 860}).press(1, {860, 860});
    // The fingers start 60 pixels either side of x = 800 and end 140 away. The check asks just for
    // more than 1.2, well below the full ratio of about 2.3.
    for (const int spread : {80, 100, 120, 140}) {
        QTest::touchEvent(window(), screen).move(0, {800 - spread, 860}).move(1, {800 + spread, 860});
        settle();
    }
    QTest::touchEvent(window(), screen).release(0, {660, 860}).release(1, {940, 860});
    EXPECT_GT(ground->scale(), 1.2);

    // Narrowing the window also undoes the zoom left by the pinch, and the wheel then has no
    // effect.
    resize(1024, 768);
    turnWheel(5);
    EXPECT_DOUBLE_EQ(ground->scale(), 1) << "a narrow window parks the base";
    resize(1600, 900);
    User::me.tutorial = 0;
    turnWheel(5);
    EXPECT_DOUBLE_EQ(ground->scale(), 1) << "the tutorial holds it still";
}

using BuildingStatistics = CoreTest;

TEST_F(BuildingStatistics, countTheCompanyAndEndWithTheirTables)
{
    GLOBAL::server_time = 1000000;
    User::company.city_id = 1;
    // One second short of a day reads as 23 hours, while exactly 172800 seconds reads as 2 days.
    User::me.last_driver = 1000000 - 86399;
    User::me.last_truck = 1000000 - 172800;
    User::drivers = {{.truck = 1}, {}, {}};
    // A block that finishes at the current second is over; one second later it still counts. That
    // makes one mechanic of each kind.
    User::mechanics = {{.blocked_finish = 1000000}, {.blocked_finish = 1000001}};
    // The first two trucks lack 10.5 and 20.2 litres, which the fuel table shows as 2 Trucks and
    // 30 L. The third has a route and does not count there.
    User::trucks = {{.tank = 100, .fuel_left = 89.5, .city = 1},
                    {.for_city = 1, .tank = 100, .fuel_left = 79.8F, .city = 1},
                    {.for_city = 1, .tank = 100, .city = 1, .route_destination = 1},
                    {.transport_cargo = "Eggs", .city = 1, .route_destination = 2, .driving_style = 2},
                    {.city = 3, .route_destination = 1, .driving_style = -1, .action = "LongHaulReturnWithCargo"}};

    using namespace BuildingType;
    EXPECT_THAT(values(Headquarter, 1), ElementsAre("20 Drivers", "1", "2", "60", "23 hours"));
    // Level 10 is the last one of the garage, so dashes take the place of the next capacity.
    EXPECT_THAT(values(Garage, 10), ElementsAre("600 Trucks", "3", "2", "- - -", "2 days"));
    EXPECT_THAT(values(Dispatcher, 5), ElementsAre("700", "- - -", "1", "1", "1", "1", "1", "1"));
    EXPECT_THAT(values(Service, 1), ElementsAre("100%", "97%", "2", "1", "2", "- - -"));
    EXPECT_THAT(values(FuelStation, 1), ElementsAre("5,000 L", "12,500 L", "2 Trucks", "30 L"));
    EXPECT_THAT(values(BuildingType::Warehouse, 1), ElementsAre("30T", "45T", "1", "1", "0", "1"));
    // A building that is not built has no lines at all.
    EXPECT_THAT(values(Service, 0), ElementsAre());

    // The unit is switched before the labels are applied again. The gallons come from the shown
    // litres: 30 x 0.264 = 7.92 gives 7.9, while 30.7 litres would give 8.1. A ton counts as 2,205
    // pounds, so 30 tons make 66,150.
    ENV::metric = false;
    LanguagePack("en").applyLabels();
    EXPECT_THAT(values(FuelStation, 1), ElementsAre("1,320 GAL", "3,300 GAL", "2 Trucks", "7.9 GAL"));
    EXPECT_EQ(values(BuildingType::Warehouse, 1).first(), "66,150LBS");
}
