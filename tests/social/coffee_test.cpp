/*
 * Runs the coffee house through friendship, visits, collecting and spending. The first test tells
 * one long story: it signs in as two players in turn, with restart between them, and each step
 * builds on what the other player left in the shared world. The others check the price of the
 * offers one by one and the scroll position of the friends drawer.
 */
#include "tests/support/gametest.h"

#include <QQuickItem>

namespace {

class CoffeeHouse : public GameTest {
protected:
    // Reads the row's value property, which the page sets as text.
    QString value(const QString& row) { return item(row)->property("value").toString(); }
};

} // namespace

TEST_F(CoffeeHouse, twoNewcomersBefriendVisitCollectAndSpend)
{
    loginAsNewcomer("anna");
    // Kept now, because User::me describes the other player after the restart.
    const int anna = User::me.RUNNING_ID;
    restart();
    loginAsNewcomer("benno");
    const QString benno = "each_friend_" + QString::number(User::me.RUNNING_ID);
    // Raises the coffee houses of both newcomers, as the update names no player; relogin brings
    // the level to the client.
    world.sql("UPDATE buildings SET level = 2 WHERE building_type = 10");
    relogin();
    emit entries().openProfile(anna);
    tap("request_friend");

    restart();
    login({"anna", "secret1", "eu", true});
    openBuilding(BuildingType::CoffeHouse, 2);
    tap("toggleFriends");
    tap(benno + "/accept");
    EXPECT_EQ(text(benno + "/cannot_visit"), "24H");
    // Turns down a request from a sample player, leaving Benno and the two sample friends.
    tap("reject");
    EXPECT_EQ(item("TAB2/friends")->property("count"), 3);

    restart();
    login({"benno", "secret1", "eu", true});
    openBuilding(BuildingType::CoffeHouse, 2);
    tap("toggleFriends");
    tap(QString("each_friend_%1/visit").arg(anna));
    EXPECT_EQ(network.last("visitCoffeeHouse"), (Form{{"user_id", anna}}));
    EXPECT_EQ(text("cannot_visit"), "24 h");
    // Anna and the two sample friends are seated.
    EXPECT_EQ(value("currentCoffees"), "6");
    EXPECT_EQ(value("currentCoffeesVideo"), "7");
    tap("collect");
    // Without a watched video the request carries no fields at all.
    EXPECT_EQ(network.last("collectCoffees"), Form());
    EXPECT_EQ(text("coffees"), "6");
    EXPECT_EQ(value("currentCoffees"), "0");
    advance(500ms);
    EXPECT_EQ(count("eachSeat/avatar"), 2);
    advance(400ms);
    EXPECT_EQ(count("eachSeat/coins"), 0);

    jump(23h + 30min);
    tap("tab2");
    tap("toggleFriends");
    // The wait of 24 hours has just under 30 minutes left and is shown in hours rounded up. The
    // next jump takes the total to 24 h 1 min, and guests with coins sit there again.
    EXPECT_EQ(text("cannot_visit"), "1 h");
    jump(31min);
    tap("tab2");
    EXPECT_EQ(count("eachSeat/coins"), 2);

    // The video has been watched but collecting fails. The next plain tap on collect still sends
    // the video's three fields, so the reward is not lost to the error.
    network.fail("collectCoffees", "Host unreachable");
    tap("collectVideo");
    advance(5s);
    advance(1s);
    EXPECT_EQ(warning(), "Host unreachable");
    tap("collect");
    EXPECT_EQ(
        network.last("collectCoffees"),
        (Form{{"coffeeCheck", "NzMxOTA0MjY="}, {"product", "Y29mZmVlQm9udXM="}, {"provider", "TG9jYWxDbGlwcw=="}}));
    // The 6 from the first day and 4 from the second: exactly the price of the energy package
    // below, which leaves 0 and nothing for the speedup.
    EXPECT_EQ(text("coffees"), "10");

    tap("tab3");
    tap("energy_20");
    EXPECT_EQ(dialog().message,
              "Using this package, your drivers will get fatigued 20% slower for 120 minutes.\nPrice: 10 coffees");
    confirm();
    EXPECT_EQ(network.last("redeemCoffees"), (Form{{"type", "energy"}, {"package", "20"}}));
    EXPECT_EQ(text("energy/working"), "20x - 120 minutes");
    EXPECT_EQ(text("coffees"), "0");
    tap("speedup_3");
    confirm();
    EXPECT_EQ(warning(), "You don't have enough coffees.");
    // 150 s remain, shown as whole minutes cut to 2.
    jump(120min - 150s);
    tap("tab3");
    EXPECT_EQ(text("energy/working"), "20x - 2 minutes");
    expectAgreesWithFreshLogin();
}

TEST_F(CoffeeHouse, everyOfferCostsWhatItShows)
{
    login();
    world.sql("UPDATE counters SET value = 1000 WHERE name = 'coffees'");
    openBuilding(BuildingType::CoffeHouse, 3);
    int left = 1000;
    for (const char* offer : {"speedup_3", "speedup_6", "speedup_12", "speedup_25", "energy_20", "energy_40",
                              "energy_60", "energy_80", "premiumspeed_24", "premiumdrivers_24", "premiumtable_24"}) {
        // The last text on an offer is its price, so the test follows the prices on the page
        // instead of repeating them.
        left -= texts(offer).last().toInt();
        tap(offer);
        confirm();
        EXPECT_EQ(text("coffees"), QString::number(left)) << offer;
        // Ends the boost just bought, so the next offer is bought with none running.
        world.sql("DELETE FROM modifiers");
        tap("tab3");
    }
    // A copy is needed because relogin replaces User::me with what the server has stored.
    const UserDB before = User::me;
    relogin();
    for (const auto feature : {&UserDB::premium_speed, &UserDB::premium_drivers, &UserDB::premium_table}) {
        // At least a day from the start, as a feature that was still running ends later than that.
        EXPECT_GE(before.*feature, startTime + 86400);
        EXPECT_EQ(before.*feature, User::me.*feature);
    }
}

TEST_F(CoffeeHouse, theFriendsDrawerOpensAgainWhereItWasLeft)
{
    login();
    // Five more friends than the demo has: more than the strip shows at once.
    world.sql(QString("INSERT INTO friendships (world_id, friend1, friend2, accepted, asked_at) "
                      "SELECT mine.world_id, %1, accounts.id, 1, 0 FROM accounts, "
                      "(SELECT world_id FROM friendships WHERE friend1 = %1 LIMIT 1) AS mine "
                      "WHERE username IN ('Paloma', 'IronMule', 'Wojtek', 'Sunrider', 'Giulia')")
                  .arg(User::me.RUNNING_ID));
    relogin();
    openBuilding(BuildingType::CoffeHouse, 2);
    tap("toggleFriends");
    auto* strip = item("friends");
    // The farthest the strip can scroll: the width of its content less the part in view. If that
    // were not above 0, the position could not tell a remembered place from the start.
    const double end = strip->property("contentWidth").toDouble() - strip->width();
    ASSERT_GT(end, 0) << "the friends fit the strip";
    strip->setProperty("contentX", end);
    tap("toggleFriends");
    tap("toggleFriends");
    // Looked up anew, since closing and opening the drawer may have built another item.
    EXPECT_EQ(item("friends")->property("contentX").toDouble(), end);
}
