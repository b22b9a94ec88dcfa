/*
 * Tests the account's settings, reset and move, and the prompts that appear during play. Most
 * tests go through a logged-in game and check both the form sent and what the client keeps. The
 * rating offer is tried alone, by setting the user's fields and letting its delay pass. Several
 * tests rely on a refused or locally rejected request leaving the window open for the next
 * attempt.
 */
#include "core/screens/panels.h"
#include "core/session/ui.h"
#include "platform/audio.h"
#include "startup/prompts/reminders.h"
#include "tests/support/gametest.h"

using testing::ElementsAre;

namespace {

class Account : public GameTest {};
class RatingOffer : public CoreTest {};

} // namespace

TEST_F(Account, settingsCheckThePasswordsBeforeTheyPost)
{
    login();
    tap("toggleSideBar");
    tap("openSettings");
    tap("sound");
    tap("saveButton");
    EXPECT_EQ(success(), "SUCCESS");
    EXPECT_EQ(platform::audio::volume(), 0);

    // The order of the checks shows in the rows: a wrong current password is reported before
    // differing new ones, and those before their length. Filling in the current password alone is
    // an error too, while the save above, with all three fields empty, succeeds without a request.
    const QStringList cases[] = {{"wrong", "secret1", "secret2", labels::wrong_password},
                                 {"demo", "secret1", "secret2", labels::new_passwords_are_different},
                                 {"demo", "four", "four", labels::new_passwords_too_short},
                                 {"", "secret1", "secret1", labels::wrong_password},
                                 {"demo", "", "", labels::new_passwords_too_short}};
    for (const auto& typed : cases) {
        for (const int field : {1, 2, 3})
            type("pass" + QString::number(field), typed[field - 1]);
        tap("saveButton");
        EXPECT_EQ(warning(), typed[3]);
    }
    EXPECT_EQ(network.count("changeSettings"), 0);

    // The reply belongs to what was sent, even when the window has closed.
    type("pass2", "secret1");
    // The first field still holds "demo" from the last case, so only the new password is typed.
    type("pass3", "secret1");
    type("email", "new@example.org");
    network.hold("changeSettings");
    tap("saveButton");
    tap("close");
    network.release();
    settle();
    EXPECT_EQ(User::me.RUNNING_PASS, "secret1");
    EXPECT_EQ(User::me.email, "new@example.org");
    EXPECT_THAT(network.forms("changeSettings"), ElementsAre(Form{{"email", "new@example.org"},
                                                                  {"current_pass", "demo"},
                                                                  {"new_pass", "secret1"},
                                                                  {"new_pass2", "secret1"}}));
    // Changing the password must not store it on the device.
    EXPECT_TRUE(keychain.isEmpty());
}

TEST_F(Account, aResetLeadsOutOfTheGameAndBackToTheFounding)
{
    login();
    emit entries().openSettings();
    tap("openResetAccount");
    tap("resetAccount");
    EXPECT_EQ(warning(), labels::wrong_password);
    type("reset_account_password", "demo");
    tap("resetAccount");
    // Exactly one form proves that the attempt with the empty password stayed in the client.
    EXPECT_THAT(network.forms("resetAccount"), ElementsAre(Form{{"reset_pass", "demo"}}));
    // Escape must not close the final panel, or the tap on its quit button would find nothing.
    press(Qt::Key_Escape);
    tap("resetedPanel/quitTheGame");
    EXPECT_TRUE(hasQuit);
    relogin();
    EXPECT_TRUE(shown("companyPopup"));
}

TEST_F(Account, aMoveCostsKrzAndTakesTheIdleTrucksAlong)
{
    login({.region = "us"});
    world.sql("UPDATE accounts SET diamonds = 300");
    relogin();
    const int home = User::company.city_id;
    User::trucks.resize(4);
    // One truck for each situation: idle at home, in no city, assigned to a transport, and on its
    // way. Only the first may follow the company. The edits live in the client, so no login may
    // come between them and the move.
    for (int at = 0; at < 4; ++at) {
        User::trucks[at].city = at == 1 ? -1 : home;
        User::trucks[at].transport_id = at == 2;
        User::trucks[at].route_destination = at == 3;
    }
    const auto moveTo = [&](const QString& name) {
        emit entries().openCompanyPopup();
        type("name", name);
        tap("checkCompanyName");
        EXPECT_EQ(text("eachCity#0/name"), "Canada");
        EXPECT_EQ(text("eachCity#1/name"), "Mexico");
        EXPECT_EQ(text("eachCity#2/name"), "USA/Alabama");
        tap("eachCity#1/select");
        tap("eachCity/select");
        EXPECT_FALSE(shown("companyPopup"));
    };
    moveTo("Southbound");
    EXPECT_EQ(ENV::city(User::company.city_id).country, "Mexico");
    QList<int> cities;
    for (const auto& truck : User::trucks)
        cities << truck.city;
    EXPECT_THAT(cities, ElementsAre(User::company.city_id, -1, home, home));

    // The first move took 250 of the 300 KRZ. The remaining 50 cannot pay for another, so name and
    // balance stay, although the window closes as before.
    moveTo("Unaffordable");
    EXPECT_EQ(User::company.company_name, "Southbound");
    EXPECT_EQ(text("headerDiamonds"), "50");
}

TEST_F(RatingOffer, comesAtAHigherLevelAfterEachPostponement)
{
    const struct {
        const char* user;
        int level, rated;
        bool offered;
    } cases[] = {{"mira", 2, 0, false},   {"mira", 3, 0, true},   {"mira", 4, -1, false},
                 {"mira", 5, -1, true},   {"mira", 6, -2, false}, {"mira", 7, -2, true},
                 {"mira", 30, -3, false}, {"mira", 30, 1, false}, {"Demo", 30, 0, false}};
    for (const auto& [user, level, rated, offered] : cases) {
        User::me.username = user;
        User::me.level = level;
        User::me.rated_game = rated;
        processState<Reminders>().rateGame();
        advance(10s);
        EXPECT_EQ(Panels::isOpen("Startup/RatingPrompt"), offered) << user << " " << level << " " << rated;
        // Closed after each case, since a prompt left open would count as offered in the next.
        Panels::close("Startup/RatingPrompt");
    }
}

TEST_F(Account, thePromptsPayTheirRewardsOnce)
{
    loginAsNewcomer();
    world.sql("UPDATE accounts SET email = '', diamonds = 100");
    world.sql("UPDATE players SET level = 3, current_score = 1");
    relogin();
    advance(10s);
    // The refusal must leave the prompt open, as the next tap uses it. The rating then brings 25
    // KRZ, and the address further down another 10.
    network.refuse("postponeRatingKRZ", "Not now");
    tap("cancelRatingKRZ");
    tap("sentRatingKRZ");
    EXPECT_THAT(openedPages, ElementsAre("https://dunvarel.example/store"));
    EXPECT_EQ(text("headerDiamonds"), "125");
    EXPECT_FALSE(shown("ratingPrompt"));

    advance(20s);
    type("askForEmail/email", "no address");
    tap("sendEmail");
    // Both the header update and the passing time could bring up the prompt again, which would
    // wipe the text being typed.
    UI::updateHeader();
    advance(30s);
    EXPECT_EQ(text("askForEmail/email"), "no address") << "the open prompt was replaced";
    type("askForEmail/email", "mira@example.org");
    tap("sendEmail");
    EXPECT_EQ(network.last("changeSettings"), (Form{{"email", "mira@example.org"}}));
    EXPECT_EQ(text("headerDiamonds"), "135");
    advance(30s);
    EXPECT_FALSE(shown("askForEmail"));
    expectAgreesWithFreshLogin();
}

TEST_F(Account, tabGoesRoundInsideAPrompt)
{
    login();
    Panels::open("Startup/EmailPrompt");
    // Focus starts in the address field, so three steps lead round to it again.
    for (const char* next : {"sendEmail", "close", "email"}) {
        press(Qt::Key_Tab);
        EXPECT_TRUE(item(next)->hasActiveFocus()) << next;
    }
    Panels::open("Startup/RatingPrompt");
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    EXPECT_TRUE(item("sentRatingKRZ")->hasActiveFocus());
}

TEST_F(Account, theReleaseCountdownStopsAtZero)
{
    // 90061 seconds are one day, one hour, one minute and one second, so each place of the display
    // shows a 1 and two seconds later the minute has rolled over.
    Panels::open("Startup/ReleasePopup", {{"remaining", 90061}});
    EXPECT_EQ(text("time"), "1 - 01:01 :01");
    advance(2s);
    EXPECT_EQ(text("time"), "1 - 01:00 :59");
    Panels::open("Startup/ReleasePopup", {{"remaining", 1}});
    advance(3s);
    EXPECT_EQ(text("time"), "0 - 00:00 :00");
}
