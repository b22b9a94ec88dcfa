/*
 * Tests the header: clock points, level-up, tutorial start, change tooltips, polled counters and
 * the links out of the game. HeaderRules drives the header object directly on a fixed clock, while
 * Header logs in and reads the texts on screen. In both, a change to User shows its effect only
 * after the header is updated or time advances.
 */
#include "core/header/headerui.h"
#include "core/session/ui.h"
#include "startup/login/loginlogic.h"
#include "tests/support/gametest.h"

using testing::ElementsAre;

namespace {

/// The header's rules alone, for a founded company at 12:59:30.
class HeaderRules : public CoreTest {
protected:
    HeaderRules()
    {
        User::exists = User::loggedIn = true;
        User::company.company_name = "Holt";
        User::company.location = {{}};
        // Thirty seconds before a full hour.
        GLOBAL::server_time = 1772456370;
    }

    HeaderUI& header = processState<HeaderUI>();
};

class Header : public GameTest {};

} // namespace

TEST_F(HeaderRules, theFullHourBringsClockPoints)
{
    User::me.clock = 3;
    header.start();
    // The point must come with the hour itself: one second earlier the countdown reads 1 and
    // nothing has been added.
    advance(29s);
    EXPECT_EQ(HeaderUI::nextClockPoint(), 1);
    EXPECT_EQ(User::me.clock, 3);
    advance(1s);
    EXPECT_EQ(HeaderUI::nextClockPoint(), 3600);
    EXPECT_EQ(User::me.clock, 4);
    // In the speed world one more hour fills the clock from 4 to 10, the limit that the header
    // displays.
    ENV::SPEED_SERVER = true;
    advance(1h);
    EXPECT_EQ(User::me.clock, 10);
}

TEST_F(HeaderRules, onlyAChangedLevelOpensTheLevelUp)
{
    int opened = 0;
    QObject::connect(&entries(), &Entries::openLevelUp, [&] { ++opened; });
    // The first level seen is only remembered, so the expected counts are 0, 0, 1 and 1.
    for (const int level : {4, 4, 5, 5}) {
        User::me.level = level;
        header.updateHeader();
        EXPECT_EQ(opened, level - 4);
    }
}

TEST_F(HeaderRules, theTutorialStartsForACompanyThatCanAffordIt)
{
    bool started = false;
    QObject::connect(&entries(), &Entries::getTutorial, [&] { started = true; });
    // The flag is never reset, so the case that starts the tutorial must come last. Exactly 50,000
    // is not enough.
    for (const auto& [tutorial, money, expected] : {std::tuple(0, 50000, false), {1, 50001, false}, {0, 50001, true}}) {
        User::me.tutorial = tutorial;
        User::company.money = money;
        header.updateHeader();
        EXPECT_EQ(started, expected);
    }
}

TEST_F(Header, showsEachChangeForTwoSeconds)
{
    login();
    EXPECT_FALSE(shown("tooltipMoney"));
    User::company.money += 1500;
    UI::updateHeader();
    EXPECT_EQ(text("tooltipMoney"), "+1,500");
    EXPECT_FALSE(shown("tooltipDiamonds"));
    advance(1500ms);
    // The second change replaces the first before its two seconds are over. It shows -100 against
    // the last update, not the sum, and gets two full seconds of its own.
    User::company.money -= 100;
    UI::updateHeader();
    advance(1999ms);
    EXPECT_EQ(text("tooltipMoney"), "-100");
    advance(1ms);
    EXPECT_FALSE(shown("tooltipMoney"));
}

TEST_F(Header, pollsItsCounters)
{
    login();
    const QString user = "user" + QString::number(User::me.RUNNING_ID);
    int updates = 0;
    QObject::connect(&entries(), &Entries::startUpdate, [&] { ++updates; });
    // The replies are scripted before time advances, because the first poll falls within the
    // coming second.
    network.script("notif/" + user, "3");
    network.script("prvMsgs/" + user, "12");
    network.script("custom/getOnlinePlayers.php", "1284");
    advance(1s);
    EXPECT_EQ(item("openNotifications")->property("badge"), "3");
    EXPECT_EQ(item("openMessages")->property("badge"), "12");
    EXPECT_EQ(text("onlineNr"), "1284 ONLINE");
    EXPECT_EQ(updates, 1);

    emit entries().hidePmAlert();
    EXPECT_EQ(item("openMessages")->property("badge"), "");
    // A failed poll clears the badge rather than keep an old number. The old one must still stand
    // after 17 seconds and be gone 250 ms later.
    network.fail("notif/" + user);
    advance(17s);
    EXPECT_EQ(item("openNotifications")->property("badge"), "3");
    advance(250ms);
    EXPECT_EQ(item("openNotifications")->property("badge"), "");
    EXPECT_EQ(updates, 1);

    // A reply that is not a number shows dashes, and no warning may interrupt the player for it.
    network.script("custom/getOnlinePlayers.php", "<html>");
    advance(53s);
    EXPECT_EQ(text("onlineNr"), "--- ONLINE");
    EXPECT_EQ(warning(), "");
}

TEST_F(Header, buysClockPoints)
{
    login();
    world.sql("UPDATE accounts SET diamonds = 45");
    world.sql("UPDATE players SET clock = 3");
    relogin();
    // A point costs 10 KRZ, so seven would need 70 of the 45 owned. The limit is not the obstacle,
    // since 3 and 7 make exactly 10. Two points leave 25.
    HeaderUI::buyClockPoints(7);
    EXPECT_EQ(text("headerClocks"), "3 / 10");
    EXPECT_NE(warning(), "");
    HeaderUI::buyClockPoints(2);
    EXPECT_EQ(network.last("buyClockPoints"), (Form{{"clocks", 2}}));
    EXPECT_EQ(text("headerClocks"), "5 / 10");
    EXPECT_EQ(text("headerDiamonds"), "25");
    expectAgreesWithFreshLogin();
}

TEST_F(Header, offersTheCalendarOnlyOnItsDates)
{
    login();
    // Both limits are exclusive: the calendar appears one second after the first and disappears on
    // the second.
    for (const auto& [time, expected] :
         {std::pair(1606773600, false), {1606773601, true}, {1608994799, true}, {1608994800, false}}) {
        GLOBAL::server_time = time;
        UI::updateHeader();
        EXPECT_EQ(shown("adventCalendar"), expected) << time;
    }
}

TEST_F(Header, opensThePagesOutsideTheGame)
{
    // Set before the login, as the community page opened at the end depends on the language.
    language = "it";
    login();
    processState<loginLogic>().shouldUpdate = true;
    UI::updateHeader();
    // The repeated update must not ask twice. One confirmation is enough, and the store appears
    // once among the opened pages.
    UI::updateHeader();
    EXPECT_EQ(dialog().message, labels::you_should_upgrade);
    confirm();
    tap("toggleSideBar");
    tap("askForTicket");
    confirm();
    tap("toggleSideBar");
    tap("goToFacebook");
    EXPECT_FALSE(shown("sidebar"));
    EXPECT_THAT(openedPages, ElementsAre("https://dunvarel.example/store", "https://dunvarel.example/support",
                                         "https://dunvarel.example/community/it"));
}
