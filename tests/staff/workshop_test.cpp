/*
 * Tests the workshop in two layers. WorkshopRules runs the truck list, the part parser and the
 * offers on hand-made data with a fixed clock. WorkshopGame starts from a new company with a worn
 * truck in the world's database and orders work through the windows. Both look at the requests as
 * well as the screens, because an order that may not go out must leave no trace on the network.
 */
#include "staff/workshop/repairpanel.h"
#include "staff/workshop/service_trucks.h"
#include "tests/support/gametest.h"

namespace {

class WorkshopRules : public CoreTest {
protected:
    WorkshopRules()
    {
        GLOBAL::server_time = now;
        User::company.city_id = 1;
        User::building.emplace_back().building_type = BuildingType::Service;
    }

    static void addTruck(int city, int destination, const QString& repairs, qint64 dueIn)
    {
        // Ids count from 1 in the order of the calls, which is how the expected lists name the
        // trucks. A negative dueIn makes the revision overdue.
        UserTruck& truck = User::trucks.emplace_back();
        truck.id = int(User::trucks.size());
        truck.rating = 4;
        truck.city = city;
        truck.route_destination = destination;
        truck.repairs = repairs;
        truck.next_control = now + dueIn;
    }

    // Calls through the Qt interface, where the function is public, whatever access the screen
    // gives its own override.
    static void start(QQmlParserStatus& screen) { screen.componentComplete(); }

    static constexpr qint64 now = 1000000;
};

TEST_F(WorkshopRules, FiltersPickAndOrderTheTrucks)
{
    // Three days are 259200 seconds. Truck 1 is one second inside that limit and counts as due for
    // revision; truck 2 sits exactly on it and never appears.
    addTruck(1, 0, "", 259199);
    addTruck(1, 0, "", 259200);
    addTruck(1, 0, "Tyres", -5);
    addTruck(1, 2, "Tyres", 0);
    addTruck(2, 0, "", 86400);
    addTruck(2, 3, "", 0);
    service_trucks tab;
    start(tab);

    using enum service_trucks::Filter;
    // The presses act on one tab and build on each other. Rows are sorted by next revision, and
    // the tie between trucks 4 and 6 keeps their order of creation. Truck 4 stands in the home
    // city but is under way, so it shows only while both Home and Away are on. The last press on
    // Away changes nothing, because Home is already off and one of the two stays active.
    const QList<std::pair<int, QList<int>>> presses{
        {Home, {3}}, {Repairs, {3}}, {Revision, {3, 1}}, {Away, {3, 4, 6, 5, 1}}, {Home, {6, 5}}, {Away, {6, 5}}};
    for (const auto& [filter, expected] : presses) {
        tab.applyChanges(filter);
        QList<int> listed;
        for (const workshopTruck& row : tab.rows.all())
            listed << row.id;
        EXPECT_EQ(listed, expected) << filter;
    }
    // A revision due at this very second already counts as expired, and exactly one day is worded
    // as 24 hours.
    EXPECT_EQ(tab.rows.all()[0].mention, "Preventive Maintenance expired");
    EXPECT_EQ(tab.rows.all()[1].mention, "Preventive Maintenance in 24 hours");
    EXPECT_EQ(workshop::revisionDueText(User::trucks[0]), "Preventive Maintenance in 3 days");
}

TEST_F(WorkshopRules, EmptyPartsAreSkippedAndMalformedOnesUnknown)
{
    QStringList read;
    // Bars separate the parts and an equals sign precedes the condition. The doubled and the final
    // bar yield no entry, whereas a part without a condition, or with one outside the known range
    // such as 9, is kept as Unknown.
    for (const workshopPart& part : workshop::partsOf("Tyres=4||Turbocharge=1|Horn|Seat=9|"))
        read << part.name + ":" + part.condition + (part.serviceable ? "!" : "");
    EXPECT_EQ(read, (QStringList{"Tires:Good", "Turbocharger:Damaged!", "Horn:Unknown", "Seat:Unknown"}));
}

TEST_F(WorkshopRules, OffersFollowTheCatalogueAndTheServiceLevel)
{
    addTruck(1, 0, "", 0);
    ENV::trucks.emplace_back().mechanic_parts = R"({
        "A": {"reparable": "true", "reparable-price": "1500", "reparable-time": 65, "reparable-mechanics": 2,
              "replace-price": 1234, "replace-time": 45, "replace-mechanics": 3},
        "B": {"reparable": true, "replace-price": 125, "replace-time": 100, "replace-mechanics": 1},
        "C": {"replace-price": "soon", "replace-time": 1, "replace-mechanics": 0}})";
    RepairPanel panel;
    start(panel);
    const auto offers = [&](int level, const QString& part) {
        User::building[0].level = level;
        // An empty part name asks for the revision, which has a single offer instead of four.
        panel.openRepairPanel(1, part, part.isEmpty());
        QStringList shown;
        for (const workshopOffer& offer : panel.offers.all())
            shown << (offer.price + " " + offer.time + " " + offer.mechanics).trimmed();
        return shown;
    };
    // The offers are repair, standard, superior and premium. Superior costs 1.75 times the
    // standard price, 1234 becoming 2,160, and needs one and a half times the crew rounded up, 3
    // becoming 5. Premium costs a fiftieth in KRZ, 24.68 shown as 25, and takes about half the
    // time.
    EXPECT_EQ(offers(2, "A"), (QStringList{"1,500 EUR 1:4:00 0/2", "1,234 EUR 0:44:00 0/3", "2,160 EUR 0:57:00 0/5",
                                           "25 KRZ 0:22:00 0/3"}));
    // At level 4 the work takes a tenth less: 100 minutes become 90, the superior 130 become 117
    // and the premium 50 become 45. B has no repair figures, so its repair offer stays empty.
    EXPECT_EQ(offers(4, "B"), (QStringList{"", "125 EUR 1:30:00 0/1", "219 EUR 1:57:00 0/2", "3 KRZ 0:45:00 0/1"}));
    EXPECT_EQ(offers(1, ""), QStringList{"0 EUR 2:0:00 0/1"});
    // A price that is not a number empties the offers, and ordering one of them must send nothing.
    EXPECT_EQ(offers(1, "C"), QStringList(4));
    panel.order(workshop::Standard);
    EXPECT_EQ(network.count("replacePartTruck"), 0);
}

class WorkshopGame : public GameTest {
protected:
    /// A new company with a service of level 1 and one worn truck of rating 1.
    WorkshopGame()
    {
        loginAsNewcomer();
        world.sql("UPDATE buildings SET level = 1 WHERE building_type = 5");
        world.sql("UPDATE accounts SET diamonds = 200");
        // The row is written behind the client's back, so the login below is what brings the truck
        // into User.
        world.sql(QString("INSERT INTO trucks (id, company_id, truck_id, rating, city, revision, repairs) VALUES "
                          "(%1, %2, 1, 1, %3, 'Brakes=2|Electromotor=1|Tyres=3|Battery=3', "
                          "'Brakes|Electromotor|Tyres|Battery')")
                      .arg(truck)
                      .arg(User::company.id)
                      .arg(User::company.city_id));
        relogin();
        openBuilding(BuildingType::Service, 4);
        for (int hired = 0; hired < 4; ++hired)
            tap("hire#2");
        tap("tab2");
        tap("details");
    }

    // Assigns exactly one mechanic, the first in the list, so it completes only offers that need a
    // crew of one.
    void order(const QString& opener, const QString& offer)
    {
        tap(opener);
        tap("assign#0");
        tap(offer + "/order");
    }

    static constexpr int truck = 9000;
};

TEST_F(WorkshopGame, RevisesRepairsReplacesAndFullyRepairsATruck)
{
    const QString first = QString::number(User::mechanics[0].id);
    order("revision", "revision_list");
    EXPECT_EQ(network.last("startRevision"), (Form{{"truck_id", truck}, {"mechanic", first}}));
    EXPECT_EQ(text("countdown"), "Waiting time: 00:35:00");
    EXPECT_EQ(User::truck(truck)->next_control, startTime + 15 * 86400);
    tap("skip");
    confirm();

    order("Brakes/service", "repair");
    EXPECT_EQ(network.last("repairTruck"), (Form{{"truck_id", truck}, {"part", "Brakes"}, {"mechanics", first}}));
    EXPECT_EQ(success(), "The work has begun. You paid 150 EUR.");
    EXPECT_EQ(text("Brakes/condition"), "Good");
    // Lets the repair run out instead of paying for a skip, so the 27 KRZ counted below hold two
    // skips and one premium part.
    jump(31min);
    EXPECT_TRUE(shown("revision"));

    // 380 / 50 is shown as 8 and costs 7.
    order("Electromotor/service", "premium");
    EXPECT_EQ(network.last("replacePartTruck"),
              (Form{{"truck_id", truck}, {"part", "Electromotor"}, {"quality", 3}, {"mechanics", first}}));
    tap("skip");
    confirm();

    tap("fullRepair");
    confirm();
    EXPECT_EQ(text("countdown"), "Waiting time: 00:27:00");
    EXPECT_EQ(User::company.money, 80000 - 150 - 140 - 220);
    EXPECT_EQ(User::me.diamonds, 200 - 10 - 7 - 10);

    const auto busyTimes = [] {
        QList<qint64> times{User::truck(truck)->blocked_finish};
        for (const Mechanics& mechanic : std::as_const(User::mechanics))
            times << mechanic.blocked_finish << mechanic.truck << mechanic.other_mechanics_blocked;
        return times;
    };
    // The booking is recorded before the fresh login and compared afterwards, so the client's own
    // reckoning of who is busy, where and how long must match what the login loads.
    const auto before = busyTimes();
    expectAgreesWithFreshLogin();
    EXPECT_EQ(busyTimes(), before);
}

TEST_F(WorkshopGame, TheCrewMustBeExactAndIsChosenAfreshEachTime)
{
    // The superior offer needs more than the one mechanic that order() assigns.
    order("Tyres/service", "superior");
    EXPECT_EQ(warning(), labels::incorect_mechanics_number);
    EXPECT_EQ(network.count("replacePartTruck"), 0);

    tap("back");
    // With the truck's rating raised, the mechanics list shows its empty notice, and 0/1 proves
    // that the earlier assignment was dropped.
    User::truck(truck)->rating = 2;
    tap("Tyres/service");
    EXPECT_TRUE(shown("workingMechanics/emptyNotice"));
    EXPECT_EQ(text("standard/mechanics/value"), "0/1");
}

TEST_F(WorkshopGame, AFullRepairBooksTheMechanicsThatItsReplyLists)
{
    // The reply names the second mechanic and an id that nobody has. The unknown id is passed over
    // but still counted: the expected 2 is the length of the list, not the 9 in mechanics_nr.
    network.succeed("fullRepairTruck", QString(R"({"revision": "", "repairs": "", "blocked_finish": 1999999999,
        "blocked_reason": "", "price": 5, "mechanics": "%1,777777", "mechanics_nr": 9})")
                                           .arg(User::mechanics[1].id)
                                           .toUtf8());
    tap("fullRepair");
    confirm();
    EXPECT_EQ(User::mechanics[0].truck, 0);
    EXPECT_EQ(User::mechanics[1].truck, truck);
    EXPECT_EQ(User::mechanics[1].other_mechanics_blocked, 2);
}

} // namespace
