/*
 * Buys from the premium shop and the clock point popup and checks the price, the request sent and
 * the player's new state. The fixture's constructor prepares a known balance and opens the shop,
 * so its tests start on the open page. The last test needs no game: it checks the selection that
 * photo tiles share.
 */
#include "rewards/premium/eachpremiumjobphoto.h"
#include "tests/support/gametest.h"

namespace {

class PremiumShop : public GameTest {
protected:
    // The database is changed after the first login, so a second one is needed to bring the values
    // to the client. 216,000 s leave 2.5 days of premium drivers, while premium speed is not
    // running.
    PremiumShop()
    {
        login();
        world.sql("UPDATE accounts SET diamonds = 434");
        world.sql(
            QString("UPDATE players SET clock = 7, premium_speed = 0, premium_drivers = %1").arg(startTime + 216000));
        relogin();
        emit entries().openPremium();
    }
};

TEST_F(PremiumShop, SpendsKrzOnMoneyAndFeatures)
{
    const auto money = User::company.money;
    tap("exchange_money");
    // Input that is no positive whole number is worth 0 EUR and sends nothing: the request list
    // further down holds just the one for 4 KRZ.
    for (const char* noNumber : {"-4", "4.5", ""}) {
        type("exchangeMoneyInput", noNumber);
        EXPECT_EQ(text("exchangeMoneyText"), "Exchange: 0 EUR");
        tap("exchange_money_button");
    }
    type("exchangeMoneyInput", "4");
    // One KRZ buys 250 EUR.
    EXPECT_EQ(text("exchangeMoneyText"), "Exchange: 1,000 EUR");
    tap("exchange_money_button");
    EXPECT_EQ(network.forms("convertKRZtoMoney"), (QList<Form>{{{"krz", 4}}}));
    EXPECT_EQ(User::company.money, money + 1000);
    // Closes the exchange panel so that the shop's own buttons can be tapped.
    press(Qt::Key_Escape);

    tap("auto_switch_drivers");
    EXPECT_TRUE(dialog().message.contains("for 2.5 days") && dialog().message.contains("100 KRZ"));
    confirm();
    tap("increase_legal_speed");
    confirm();
    // A running feature is extended from its end, one that is not running starts now; both get 30
    // days.
    EXPECT_EQ(User::me.premium_drivers, startTime + 216000 + 30 * 86400);
    EXPECT_EQ(User::me.premium_speed, startTime + 30 * 86400);
    // 434 - 4 for the exchange - 100 for the drivers leaves 330, so the speed costs 80.
    EXPECT_EQ(User::me.diamonds, 250);
    expectAgreesWithFreshLogin();
}

TEST_F(PremiumShop, MovesTheHeadquarterFrom250Krz)
{
    int opened = 0;
    // Declared after the counter and therefore destroyed before it, which ends the connection
    // while the captured counter still exists.
    QObject listener;
    QObject::connect(&entries(), &Entries::openCompanyPopup, &listener, [&] { ++opened; });
    // The counter is not reset between rounds: 249 KRZ leaves it at 0 even after confirming, 250
    // raises it to 1.
    for (const auto& [krz, expected] : {std::pair{249, 0}, {250, 1}}) {
        User::me.diamonds = krz;
        tap("change_headquarter");
        confirm();
        EXPECT_EQ(opened, expected);
    }
}

TEST_F(PremiumShop, ReadsTheBalanceAgainWhileItIsOpen)
{
    world.sql("UPDATE accounts SET diamonds = 900");
    emit entries().focusSettled();
    tap("premium/close");
    // With the shop closed, regained focus must not ask again, hence the single getDiamonds
    // request.
    emit entries().focusSettled();
    EXPECT_EQ(network.forms("getDiamonds"), (QList<Form>{{{"password", "demo"}}}));
    EXPECT_EQ(User::me.diamonds, 900);
}

TEST_F(PremiumShop, SellsClockPointsUntilTheyAreFull)
{
    emit entries().openClockPoints();
    // The larger offer fills the points up to 10. At 7 that is 3 for 30 KRZ; after one single
    // purchase it is 2, as the second request shows.
    EXPECT_EQ(text("many/clocks"), "3 Clocks");
    EXPECT_EQ(text("many/price"), "30");
    tap("buttonOne");
    tap("buttonMany");
    EXPECT_EQ(network.forms("buyClockPoints"), (QList<Form>{{{"clocks", 1}}, {{"clocks", 2}}}));
    EXPECT_FALSE(shown("clockPointsPopup"));

    emit entries().openClockPoints();
    EXPECT_EQ(text("nextClockAfter"), "Your clock points are full!");
    EXPECT_FALSE(shown("buttonOne"));
    User::me.clock = 9;
    User::changed();
    // At 9 the larger offer would equal the single one, so it is blanked and its button hidden.
    EXPECT_EQ(text("many/clocks"), "- - Clock");
    EXPECT_TRUE(shown("buttonOne") && !shown("buttonMany"));
}

TEST_F(CoreTest, PhotoTilesShareOneSelectionByNumberAndGender)
{
    // Both tiles carry number 2, so the number alone cannot tell which one is selected; the gender
    // has to be compared too.
    eachPremiumJobPhoto man, woman;
    man.updateUI("staff/m2", 2, "male");
    woman.updateUI("staff/f2", 2, "female");
    man.click();
    woman.click();
    EXPECT_TRUE(woman.selected() && !man.selected());
}

} // namespace
