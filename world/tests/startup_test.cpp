/*
 * Exercises an account from registration and login through founding, moving and resetting a
 * company to the refilling of clock points. Tests reach the account service through postAuth,
 * whose path follows `regionName`, and a world through a client from newcomer, demo or logIn.
 * Tokens, diamonds and rewards carry over from one call to the next, so many checks depend on the
 * order of the calls before them.
 */
#include "world/core/secrets.h"
#include "world/tests/world_test.h"

#include <pugixml.hpp>

namespace world {
namespace {

using testing::HasSubstr;
using testing::Not;

class Startup : public WorldTest {
protected:
    // Logs in to the account service with the md5 of the password, whereas the inherited logIn
    // enters a world with the plain one.
    Answer login(const Text& username, const Text& password)
    {
        return postAuth("login", {{"username", username}, {"password", md5(password)}});
    }
};

TEST_F(Startup, DemoPlaysInBothWorldsOfEveryRegion)
{
    for (const std::string_view region : Region::names) {
        // Has to be set first, as postAuth and demo build their paths from it.
        regionName = region;
        const Json data =
            postAuth("login", {{"username", "Demo"}, {"password", "fe9d483299598c8a8a7727714d57daa4"}}).data;
        EXPECT_EQ(data["worlds"]["yours"], "1,2");
        EXPECT_THAT(data.dump(), Not(HasSubstr("argon2")));
        // The links are JSON kept as text inside the reply, hence the second parse.
        EXPECT_EQ(Json::parse(Text(data["worlds"]["all"][1]["links"]))["map"],
                  "http://127.0.0.1:1/" + regionName + "/speed/map");

        Client player = demo(World::Speed);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(player.xml.c_str()));
        EXPECT_EQ(document.select_nodes("//building_t[level > 0]").size(), 9u);
        EXPECT_EQ(document.select_nodes("//truck_t").size(), 12u);
        EXPECT_EQ(document.select_node("//company_t/trucks").node().text().as_int(), 12);
        EXPECT_GT(player.world.samples().size(), 40u);
        EXPECT_GE(player.ask("getStaticAssets", {}, "assets")["cities"].size(), region == "us" ? 100u : 150u);
    }
}

TEST_F(Startup, RefusesWrongCredentials)
{
    EXPECT_TRUE(login("demo", "other").refused("wrong_login"));
    EXPECT_TRUE(login("' OR 1=1 --", "demo").refused("wrong_login"));
    EXPECT_TRUE(login("RoadBaron", "").refused("wrong_login"));
    // urlEncoded adds version=5 after the posted fields, so the 4 comes first in the body.
    EXPECT_EQ(postAuth("login", {{"version", 4}}).code, "3");
    // Calls the service directly, because `post` would send the proper application token instead
    // of "x".
    EXPECT_THAT(
        service.handle({.path = "/eu/auth/1.0/public/checkUsername", .body = "username=free", .token = "x"}).body,
        HasSubstr("\"error\""));

    const Client player = demo();
    const Posted clocks{{"clocks", 1}};
    // A token counts for the region and world that gave it: a request without one, in the speed
    // world or in the other region is not logged in.
    EXPECT_TRUE(post("/eu/standard/logistics/buyClockPoints", clocks).refused("not_logged_in"));
    EXPECT_TRUE(post("/eu/speed/logistics/buyClockPoints", clocks, player.token).refused("not_logged_in"));
    EXPECT_TRUE(post("/us/auth/1.0/public/addRatingKRZ", {}, player.token).refused("not_logged_in"));
    EXPECT_TRUE(player.post("notif/user" + std::to_string(player.userId + 1), {}, "messages").refused("not_yours"));
    EXPECT_EQ(player.post("buyClockPoints", clocks, "map").httpStatus, 404);
}

TEST_F(Startup, RegistrationChecksEachField)
{
    const auto attempt = [&](const char* name, const char* email, const char* password, const char* again) {
        return postAuth("register",
                        {{"username", name}, {"email", email}, {"password", password}, {"confirm_password", again}});
    };
    // One field is spoiled at a time. The last attempt uses the name anna again, so it also shows
    // that the refused ones created no account.
    EXPECT_TRUE(attempt("a b", "a@b.eu", "secret", "secret").refused("bad_username"));
    EXPECT_TRUE(attempt("DEMO", "a@b.eu", "secret", "secret").refused("username_taken"));
    EXPECT_TRUE(attempt("anna", "a@b", "secret", "secret").refused("bad_email"));
    EXPECT_TRUE(attempt("anna", "a@b.eu", "four", "four").refused("bad_password"));
    EXPECT_TRUE(attempt("anna", "a@b.eu", "secret", "secrets").refused("passwords_differ"));
    EXPECT_TRUE(attempt("anna", "\xff@b.eu", "secret", "secret").refused("bad_field"));
    // Plus, ampersand, equals sign and a letter beyond ASCII have to survive the form encoding, or
    // the hash in the login that follows would not match.
    EXPECT_TRUE(attempt("anna", "a@b.eu", "a+b &ü=", "a+b &ü=").ok());
    EXPECT_EQ(login("anna", "a+b &ü=").data["worlds"]["yours"], "");

    EXPECT_TRUE(postAuth("fastRegister", {{"username", "quick"}}).ok());
    EXPECT_TRUE(login("quick", service.settings().text("servers/quick_password")).ok());
}

TEST_F(Startup, EmailAndRatingAreRewardedOnce)
{
    const Client anna = newcomer("anna");
    EXPECT_TRUE(anna.postAuth("changeSettings", {{"email", ""}}).refused("bad_email"));
    EXPECT_TRUE(anna.postAuth("changeSettings", {{"email", "a@b.eu"}}).ok());
    EXPECT_TRUE(anna.postAuth("changeSettings", {{"email", "c@d.eu"}}).ok());
    // Postponing pays nothing and leaves -1 in `rated_game`, which does not bar the reward for
    // rating later.
    EXPECT_EQ(anna.postAuth("postponeRatingKRZ").data["krz"], 0);
    EXPECT_EQ(anna.account().rated_game, -1);
    EXPECT_EQ(anna.postAuth("addRatingKRZ").data["krz"], 25);
    EXPECT_TRUE(anna.postAuth("addRatingKRZ").refused("already_rated"));
    // 50 from the start, 10 for the first address but nothing for the second, and 25 for the
    // rating.
    EXPECT_EQ(anna.account().diamonds, 50 + 10 + 25);
}

TEST_F(Startup, NewPasswordEndsOtherLogins)
{
    const Client elsewhere = newcomer("anna");
    const Client anna = logIn("anna", "secret");
    const auto change = [&](const char* current) {
        return anna.postAuth("changeSettings",
                             {{"email", ""}, {"current_pass", current}, {"new_pass", "newer"}, {"new_pass2", "newer"}});
    };
    EXPECT_TRUE(change("guess").refused("wrong_password"));
    EXPECT_TRUE(change("secret").ok());
    EXPECT_TRUE(login("anna", "newer").ok());
    // The login that changed the password goes on working, while the other one of the same account
    // ends.
    EXPECT_EQ(anna.post("chat/chat99", {}, "messages").body, "0");
    EXPECT_TRUE(elsewhere.post("custom/getOnlinePlayers.php").refused("not_logged_in"));
}

TEST_F(Startup, FoundsACompany)
{
    // Stops short of newcomer, which would found the company that has to be absent here.
    postAuth("fastRegister", {{"username", "anna"}, {"password", "secret"}, {"confirm_password", "secret"}});
    const Client anna = logIn("anna", "secret");
    EXPECT_THAT(anna.xml, Not(HasSubstr("company_t")));
    EXPECT_TRUE(anna.post("buyClockPoints", {{"clocks", 1}}).refused("no_company"));
    EXPECT_TRUE(anna.post("checkCompanyName", {{"company_name", "demo haulage"}}).refused("company_name_taken"));
    EXPECT_TRUE(anna.post("setCompany", {{"company_name", "Far"}, {"city_id", 1001}}).refused("unknown_city"));

    const Json data = anna.ask("setCompany", {{"company_name", "A & <B>"}, {"city_id", berlin}});
    EXPECT_EQ(data["krz"], "0");
    // The repeat yields the same data rather than an error. With `tutorial` set to 1, as in the
    // next test, a repeat is refused instead.
    EXPECT_EQ(anna.ask("setCompany", {{"company_name", "A & <B>"}, {"city_id", berlin}}), data) << "sent again";
    EXPECT_EQ(data["user"]["id"], anna.userId);
    EXPECT_GT(data["user"]["company"]["money"], 50000);
    std::vector<Int> levels;
    for (const Json& building : data["user"]["company"]["location"][0]["buildings"])
        levels.push_back(building["level"]);
    EXPECT_THAT(levels, testing::ElementsAre(1, 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(logIn("anna", "secret").xml, HasSubstr("<company_name>A &amp; &lt;B&gt;</company_name>"));
}

TEST_F(Startup, MovingTakesIdleTrucksAlongAndIsPaidOnce)
{
    Client anna = newcomer("anna");
    anna.db.run("UPDATE players SET tutorial = 1 WHERE id = ?", anna.id);
    const Int idle = anna.add(makeTruck(anna, 1)).id;
    Truck driving = makeTruck(anna, 1);
    // Works on the local truck, so it comes before the truck is stored.
    startLeg(driving, 2, 900, 0);
    driving = anna.add(driving);

    const Posted move{{"company_name", "Moved"}, {"city_id", 1}};
    // A newcomer has 50 diamonds and the move costs 250. The 500 added next make 550, so 300
    // remain after one payment, and the refused repeat takes nothing.
    EXPECT_EQ(anna.post("setCompany", move).code, "close");
    anna.earnKrz(500);
    EXPECT_EQ(anna.ask("setCompany", move)["krz"], "250");
    EXPECT_TRUE(anna.post("setCompany", move).refused("company_unchanged"));
    EXPECT_EQ(anna.account().diamonds, 300);
    EXPECT_EQ(db.get<Truck>(idle).city, 1);
    EXPECT_EQ(db.get<Truck>(driving.id).city, berlin);
}

TEST_F(Startup, ResetKeepsWhatWasPaidForAndTheOtherWorld)
{
    const Client elsewhere = demo(World::Speed);
    Client player = demo();
    player.extendPremium(Premium::Table, day);
    EXPECT_TRUE(player.post("resetAccount", {{"reset_pass", "guess"}}).refused("wrong_password"));
    player.ask("resetAccount", {{"reset_pass", "demo"}});

    EXPECT_THAT(demo().xml, Not(HasSubstr("company_t")));
    EXPECT_TRUE(player.all<Truck>().empty());
    EXPECT_EQ(player.user().level, 1);
    EXPECT_TRUE(player.hasPremium(Premium::Table));
    EXPECT_EQ(player.account().diamonds, 2000);
    EXPECT_EQ(elsewhere.all<Truck>().size(), 12u);
}

TEST_F(Startup, ClockPointsComeAtFullHoursOrForKrz)
{
    Client slow = newcomer("anna");
    Client fast = newcomer("bert", World::Speed);
    slow.useClocks(10);
    fast.useClocks(10);
    // A request has to follow the change of time, so that the points are brought up to date before
    // the balance is read.
    const auto pointsAt = [&](Int time, const Client& player) {
        now = time;
        player.post("custom/getOnlinePlayers.php");
        return player.user().clock;
    };
    // The clock starts at 10:20, so 40 minutes reach 11:00, the first full hour; a second earlier
    // there is nothing.
    EXPECT_EQ(pointsAt(start + 40 * minute - 1, slow), 0);
    EXPECT_EQ(pointsAt(start + 40 * minute, slow), 1);
    EXPECT_EQ(pointsAt(start + 40 * minute, fast), 10);

    // At 10 diamonds a point, six cost 60, more than the newcomer's 50.
    EXPECT_TRUE(slow.post("buyClockPoints", {{"clocks", 6}}).refused("not_enough_krz"));
    EXPECT_TRUE(slow.post("buyClockPoints", {{"clocks", -1}}).refused("bad_field"));
    // From 11:00 to 18:00 there are eight full hours. Of the three points then asked for, two fit
    // below the limit of 10, and 20 diamonds are charged for those two.
    EXPECT_EQ(pointsAt(start + 7 * hour + 40 * minute, slow), 8);
    EXPECT_EQ(slow.ask("buyClockPoints", {{"clocks", 3}}), (Json{{"clocks", 2}, {"diamonds_used", 20}}));
    EXPECT_TRUE(slow.post("buyClockPoints", {{"clocks", 1}}).refused("clocks_full"));
}

} // namespace
} // namespace world
