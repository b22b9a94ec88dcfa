/*
 * Covers what a player sees of others and of themselves: profiles, friendships, bans, avatars,
 * achievements, the leaderboard and the list of who is online. Most tests sign in, open a page
 * through its signal in entries, act on it and compare the texts shown or the form sent. Where
 * exact figures matter, the server's reply is scripted or the database is set to values on either
 * side of a limit.
 */
#include "tests/support/gametest.h"

#include <QQuickItem>
#include <gmock/gmock.h>

using testing::IsSupersetOf;

namespace {

class Players : public GameTest {
protected:
    int userId(const QString& name)
    {
        return world.sql("SELECT id FROM accounts WHERE username = '" + name + "'").toInt();
    }
};

} // namespace

TEST_F(Players, aProfileShowsItsFiguresInTheRegionsUnits)
{
    login({.region = "us"});
    emit entries().openProfile(User::me.RUNNING_ID);
    settle();
    // On the own profile nothing can be done to the player, so these buttons are missing.
    for (const char* control : {"send_pm", "request_friend", "banChat"})
        EXPECT_FALSE(shown(control)) << control;
    EXPECT_EQ(item("profilePanel/trucks")->property("count").toInt(), User::trucks.size());

    // Thirty days are 2,592,000 s: one second less still reads 29 days, the full span reads 1
    // months.
    for (const auto& [age, words] : {std::pair{2591999, "29 days"}, {2592000, "1 months"}}) {
        // The distance is converted, 1,000 km to 621.0 mi, while money keeps its figure and just
        // gets the region's currency. The city is no valid id, yet the other figures must still
        // show.
        network.succeed("getOtherProfile", R"({"profile":{"city_id":"x","total_km":1000,"money":1234567,"trucks":[],)"
                                           R"("current_score":25,"next_level":100,"register_date":)" +
                                               QByteArray::number(startTime - age) + "}}");
        emit entries().openProfile(999);
        settle();
        EXPECT_THAT(texts("infolist"), IsSupersetOf<QString>({words, "621.0 mi", "1,234,567 USD"}));
    }
    // The score of 25 out of 100.
    EXPECT_EQ(item("profilePanel/levelSlide")->property("value"), 0.25);
}

TEST_F(Players, friendshipGoesThroughItsFourStates)
{
    login();
    // Ingrid has already sent the demo player a request, so the first state can be answered.
    const int asking = userId("Ingrid");
    emit entries().openProfile(asking);
    EXPECT_TRUE(shown("reject_friend"));
    tap("accept_friend");
    tap("delete_friend");
    // Without a coffee house the client refuses by itself, and no request is sent.
    User::buildingOf(BuildingType::CoffeHouse)->level = 0;
    tap("request_friend");
    EXPECT_EQ(warning(), labels::no_coffee_house);
    EXPECT_EQ(network.count("sendFriendRequest"), 0);

    User::buildingOf(BuildingType::CoffeHouse)->level = 1;
    tap("request_friend");
    EXPECT_EQ(network.last("sendFriendRequest"), (Form{{"user_id", asking}, {"user", "Ingrid"}, {"avatar", "f2"}}));
    emit entries().openProfile(asking);
    // Waiting for an answer: the request can be withdrawn, but not accepted by the one who sent
    // it.
    EXPECT_TRUE(shown("reject_friend"));
    EXPECT_FALSE(shown("accept_friend"));
    // The sample player accepts within this time, which turns the request into a friendship.
    jump(30s);
    emit entries().openProfile(asking);
    EXPECT_TRUE(shown("delete_friend"));
    tap("send_pm");
    EXPECT_EQ(text("newMessagePanel/username"), "Ingrid");
}

TEST_F(Players, aModeratorBansAndUnbans)
{
    login();
    world.sql("UPDATE accounts SET rank = 2 WHERE username = 'demo'");
    // The rank is read at login, so the change needs a new one.
    relogin();
    const int id = userId("Paloma");
    emit entries().openProfile(id);
    tap("banChat");
    EXPECT_EQ(text("banTextBtn"), "BAN CHAT");
    type("banReason", "spam");
    // Zero, a negative number and a word are turned down on the client. The list below therefore
    // holds a single ban, with the hours sent as text.
    for (const char* hours : {"0", "-1", "x", "3"}) {
        type("banHours", hours);
        tap("banTextBtn");
    }
    EXPECT_EQ(network.forms("banUser"),
              (QList<Form>{{{"user_id", id}, {"ban_type", "chat"}, {"reason", "spam"}, {"time", "3"}}}));
    advance(2s);
    // While a ban is running the same button shows it and offers to lift it; once lifted, the
    // button opens an empty form again.
    tap("banChat");
    EXPECT_EQ(dialog().message, "This player is banned on chat for 3 hours for the next reason: spam");
    confirm();
    EXPECT_EQ(network.last("unbanUser"), (Form{{"user_id", id}, {"ban_type", "chat"}}));
    tap("banChat");
    EXPECT_EQ(text("banReason"), "");
    EXPECT_EQ(text("banHours"), "0");
    tap("banPanel/close");

    tap("banAccount");
    EXPECT_EQ(text("banTextBtn"), "BAN ACCOUNT");
    type("banReason", "cheating");
    type("banHours", "2");
    tap("banTextBtn");
    advance(2s);
    // The account ban is kept apart from the chat ban, with its own reason, length and title.
    tap("banAccount");
    EXPECT_EQ(dialog().title, "Unban Account");
    EXPECT_EQ(dialog().message, "This player is banned on account for 2 hours for the next reason: cheating");
}

TEST_F(Players, anAvatarIsKeptOnlyWhenTheServerTakesIt)
{
    login();
    emit entries().openAvatars();
    tap("tab2");
    EXPECT_EQ(item("tiles")->property("count"), 15);
    network.refuse("changeAvatar", "No");
    tap("f15");
    // The tile is not marked before the server agrees, so a refusal leaves no selection behind.
    EXPECT_FALSE(shown("selected"));
    tap("f15");
    EXPECT_TRUE(shown("f15/selected"));
    // Signing in again shows that the server has stored the avatar, not just the client.
    relogin();
    EXPECT_EQ(User::me.avatar, "f15");
}

TEST_F(Players, achievementsConvertOnlyTheDistance)
{
    login({.region = "us"});
    // The level arrives once as text and once as a number, and both must be readable. 1,000 and
    // 5,000 km times 0.621 give 621 and 3,105; tickets are plain counts and stay as they are.
    network.succeed("getAchievements", R"({"achievements":{"total_km":{"level":"2","current":1000,"next":5000},)"
                                       R"("tickets":{"level":1,"current":1500,"next":3000}}})");
    emit entries().openAchievements();
    EXPECT_EQ(text("total_km/value"), "621 / 3,105");
    EXPECT_EQ(text("tickets/value"), "1,500 / 3,000");
    EXPECT_EQ(item("tickets/progress")->property("value"), 0.5);
    // An achievement missing from the reply is shown without figures.
    EXPECT_EQ(text("crashes/value"), "");
}

TEST_F(Players, theLeaderboardPagesAndTheTabChosenLastWins)
{
    login();
    emit entries().openLeaderboard();
    EXPECT_TRUE(shown("pos1"));
    EXPECT_FALSE(shown("nextPageBtn"));
    // This button goes towards lower ranks, so two taps lead from page 1 to page 3.
    tap("prevPageBtn");
    tap("prevPageBtn");
    EXPECT_EQ(network.last("getLeaderboard"), (Form{{"type", "level"}, {"page", 3}, {"entries", 20}}));
    // Two pages of 20 entries lie before it.
    EXPECT_EQ(text("eachLeaderboard#0/position"), "41");
    EXPECT_FALSE(shown("prevPageBtn"));

    // The request for page 2 is still waiting when the fourth tab is chosen. After the release the
    // tab's list has to stand, with its own page number.
    network.hold("getLeaderboard");
    tap("nextPageBtn");
    User::me.part_id = 4;
    network.succeed("getLeaderboard",
                    R"({"page":1,"type":"part-current","leaderboard":[{"id":4,"name":"Us","current_score":1500}]})");
    tap("tab4");
    network.release();
    EXPECT_EQ(text("page"), "Page 1");
    EXPECT_EQ(text("eachLeaderboard/value"), "1.5 K");
    // The entry's id equals the player's partnership, which marks it as their own.
    EXPECT_TRUE(item("eachLeaderboard")->property("selected").toBool());
    int opened = 0;
    QObject listener;
    QObject::connect(&entries(), &Entries::openPartnershipProfile, &listener, [&](int id) { opened = id; });
    tap("eachLeaderboard");
    EXPECT_EQ(opened, 4);
}

TEST_F(Players, onlinePlayersAreGroupedAtFifteenMinutes)
{
    login();
    world.sql(
        QString("UPDATE players SET seen_at = CASE user_id WHEN %1 THEN %3 - 900 WHEN %2 THEN %3 - 901 ELSE 0 END")
            .arg(userId("Paloma"))
            .arg(userId("Ingrid"))
            .arg(startTime));
    emit entries().openOnlinePlayers();
    auto listed = texts("onlineWindow/list");
    // The name of an icon that appears among the texts. Positions run on through both groups, so
    // Ingrid is number 3.
    listed.removeAll("schedule");
    EXPECT_EQ(listed, (QStringList{"Last 15 minutes", "1", "demo", "2", "Paloma", "Last 24 hours", "3", "Ingrid"}));
    // Rows count from 0 and leave out the group headings, so row 1 is Paloma.
    tap("eachOnlineUser#1");
    EXPECT_EQ(text("profilePanel/username"), "Paloma");
}
