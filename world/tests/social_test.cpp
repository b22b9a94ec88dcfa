/*
 * Checks what players do to and with each other: messages, friendships, coffee house visits, bans,
 * boosts bought with coffees, and rankings. Two newcomers, anna and ben, are made afresh for each
 * test, and demo() or the sample players serve as outsiders. Requests go through the clients,
 * while ranks, memberships and counters are prepared directly. The clock moves only when a test
 * changes now, so limits are tested at their exact second.
 */
#include "world/core/secrets.h"
#include "world/tests/world_test.h"

namespace world {
namespace {

class Social : public WorldTest {
protected:
    /// A newcomer with a coffee house and no sample friends.
    Client host(const Text& name)
    {
        Client player = newcomer(name);
        // The two ids are not interchangeable: id finds the company's rows, userId the account's,
        // such as friendships and bans.
        db.run("UPDATE buildings SET level = 1 WHERE company_id = ? AND building_type = 10", player.id);
        db.run("DELETE FROM friendships WHERE friend2 = ?", player.userId);
        return player;
    }

    static Posted about(const Player& other) { return {{"user_id", other.userId}}; }

    const Client anna = host("anna");
    const Client ben = host("ben");
};

TEST_F(Social, RefusesWhatIsNotAllowed)
{
    // These three steps prepare refusals below: ben has blocked anna, her request to him is
    // already waiting, and channel 100007 belongs to those with part_id 7, which she lacks.
    ben.ask("addUserToBlacklist", {{"blocked_id", anna.userId}, {"blocked_user", "x"}, {"chat", 0}});
    anna.ask("sendFriendRequest", about(ben));
    db.run("UPDATE players SET part_id = 7 WHERE id = ?", ben.id);
    // Several cases break two rules and so fix which is checked first. A wrong coffeeCheck is
    // reported although no coffees are waiting, and the unknown speedup package although anna has
    // no coffees. "BEN" shows that names are found whatever their case, and accepting ben fails
    // because the open request runs from anna to him.
    const std::tuple<const char*, Posted, const char*> cases[]{
        {"custom/getChat.php", {{"limit", 30}, {"channel", 100007}}, "chat_members_only"},
        {"sendChat", {{"message", "hi"}, {"channel", 100007}}, "chat_members_only"},
        {"sendChat", {{"message", "hi"}, {"channel", 100000}}, "chat_no_channel"},
        {"sendChat", {{"message", "  "}, {"channel", 0}}, "message_length"},
        {"sendChat", {{"message", Text(301, 'x')}, {"channel", 0}}, "message_length"},
        {"sendPM", {{"to", "BEN"}, {"message", "hi"}}, "message_blocked"},
        {"sendPM", {{"to", ""}, {"message", "hi"}}, "unknown_player"},
        {"sendPM", {{"to", "anna"}, {"message", "hi"}}, "social_yourself"},
        {"getOtherProfile", {{"user_id", 9999}}, "unknown_player"},
        {"sendFriendRequest", about(ben), "friend_already"},
        {"acceptFriendRequest", about(ben), "friend_no_request"},
        {"visitCoffeeHouse", about(ben), "visit_friends_only"},
        {"banUser", {{"user_id", ben.userId}, {"ban_type", "chat"}, {"reason", ""}, {"time", 1}}, "moderators_only"},
        {"unbanUser", {{"user_id", ben.userId}, {"ban_type", "chat"}}, "moderators_only"},
        {"changeAvatar", {{"avatar", "m16"}}, "bad_field"},
        {"getLeaderboard", {{"type", "name"}, {"page", 1}, {"entries", 20}}, "bad_field"},
        {"collectCoffees", {}, "coffees_none_waiting"},
        {"collectCoffees", {{"coffeeCheck", toBase64("1")}}, "bad_proof"},
        {"redeemCoffees", {{"type", "energy"}, {"package", 20}}, "not_enough_coffees"},
        {"redeemCoffees", {{"type", "speedup"}, {"package", 5}}, "not_found"},
    };
    for (const auto& [operation, fields, key] : cases)
        EXPECT_TRUE(anna.post(operation, fields).refused(key)) << operation << ": " << key;
}

TEST_F(Social, AConversationIsForItsTwoSidesAndIsReadOnceOpened)
{
    const Text typed = Message("welcome").stored();
    // The text is sent in its stored form and must come back unchanged.
    anna.ask("sendPM", {{"to", "ben"}, {"message", typed}});
    const Posted withAnna{{"other_user_id", anna.userId}};
    // A third player who asks for anna's conversation sees only their own side of it, which is
    // empty.
    EXPECT_TRUE(demo().ask("getPMConversation", withAnna)["pm"].empty());
    // The first opening still shows the message as unread and marks it, so the change is seen at
    // the second.
    for (const Int readed : {0, 1}) {
        const Json message = ben.ask("getPMConversation", withAnna)["pm"].at(0);
        EXPECT_EQ(message["readed"], readed);
        EXPECT_EQ(message["text"], typed);
    }
}

TEST_F(Social, BansHoldUntilTheyEndOrAreLifted)
{
    // Rank 2 is enough to ban and unban.
    db.run("UPDATE accounts SET rank = 2 WHERE id = ?", anna.userId);
    for (const char* type : {"chat", "account"})
        anna.ask("banUser", {{"user_id", ben.userId}, {"ban_type", type}, {"reason", "spam"}, {"time", 2}});
    const Posted line{{"message", "hi"}, {"channel", 0}};
    // An account ban stops even a request that has nothing to do with chat, and its message gives
    // the length and the reason.
    EXPECT_EQ(ben.post("getAchievements").message, "Your account is banned for 2 h: spam");
    // Other players don't get to see the reason.
    EXPECT_EQ(demo().ask("getOtherProfile", about(ben))["profile"]["ban_user_reason"], "");
    anna.ask("unbanUser", {{"user_id", ben.userId}, {"ban_type", "account"}});
    // Lifting the account ban leaves the chat ban in force, so the two are kept apart.
    EXPECT_TRUE(ben.post("sendChat", line).refused("chat_banned"));
    // A ban of 2 hours is over at exactly 2 hours, not a second later.
    now += 2 * hour;
    EXPECT_TRUE(ben.post("sendChat", line).ok());
}

TEST_F(Social, AVisitTakesASeatForADay)
{
    ben.ask("sendFriendRequest", about(anna));
    anna.ask("acceptFriendRequest", about(ben));
    // Accepting the request already counted as anna's visit, which is why a second is too soon and
    // ben has one coffee to collect.
    EXPECT_TRUE(anna.post("visitCoffeeHouse", about(ben)).refused("visit_too_soon"));
    EXPECT_EQ(ben.ask("collectCoffees")["coffees"], 1);

    // Four samples accept, and three of them find a seat.
    const auto samples = anna.world.samples();
    for (size_t i = 0; i < 4; ++i)
        anna.ask("sendFriendRequest", about(samples[i]));
    // Ben and four samples make five, and a sixth friend is refused.
    EXPECT_TRUE(anna.post("sendFriendRequest", about(samples[4])).refused("friend_limit"));
    // The samples don't answer at once, so time must pass before their seats are counted.
    now += 30;
    EXPECT_TRUE(ben.post("getAchievements").ok());
    EXPECT_EQ(anna.ask("getFriendsAndSeats")["seats"].size(), 3u + 1);
    // The seats are full, so ben is turned away although he is a friend.
    EXPECT_TRUE(ben.post("visitCoffeeHouse", about(anna)).refused("visit_no_seat"));

    // The visit was made at start, so this is the last second in which another is too soon.
    now = start + day - 1;
    EXPECT_TRUE(anna.post("visitCoffeeHouse", about(ben)).refused("visit_too_soon"));
    // Leads to start + day + 30, when the seats taken by start + 30 are a full day old. Coffees
    // that were not collected by then are gone.
    now += 31;
    EXPECT_TRUE(anna.post("visitCoffeeHouse", about(ben)).ok());
    EXPECT_TRUE(anna.post("collectCoffees").refused("coffees_none_waiting"));

    anna.ask("resetAccount", {{"reset_pass", "secret"}});
    // Resetting one account ends the friendship on the other side too.
    EXPECT_TRUE(ben.ask("getFriendsAndSeats")["friends"].empty());
}

TEST_F(Social, BoostsChangeSpeedAndFatigueOneAtATime)
{
    Player(anna).count("coffees", 300);
    anna.ask("redeemCoffees", {{"type", "speedup"}, {"package", 6}});
    anna.ask("redeemCoffees", {{"type", "energy"}, {"package", 80}});
    // Only a boost of the same kind is in the way, as energy was accepted while the speedup ran.
    // The refusal costs nothing: the two purchases took 160 of 300 coffees and 140 remain.
    EXPECT_TRUE(anna.post("redeemCoffees", {{"type", "speedup"}, {"package", 3}}).refused("boost_running"));
    EXPECT_EQ(anna.ask("getCoffeeShopRedeem"), (Json{{"speedup_value", 6},
                                                     {"speedup_finish", start + 1800},
                                                     {"energy_value", 80},
                                                     {"energy_finish", start + 2700},
                                                     {"coffees", 140}}));
    // The speedup still holds in the second before its finish. An energy boost of 80 leaves a
    // fifth of the fatigue.
    EXPECT_EQ(anna.factor(Effect::Speed, start + 1799), 6);
    EXPECT_NEAR(anna.factor(Effect::Fatigue), 0.2, 1e-9);
    // At the finish itself the boost is over, so a new one is accepted, for 80 of the 140 coffees.
    now += 1800;
    EXPECT_EQ(anna.ask("redeemCoffees", {{"type", "speedup"}, {"package", 3}})["coffees"], 60);
}

TEST_F(Social, RankingsAndAchievementsFollowPlay)
{
    // The changes need a player that is not const. The amounts must put ben ahead of everyone else
    // in the world, samples included, as only the first entry is read.
    Player player = ben;
    player.count("total_planes", 2);
    player.count("total_routes", 15);
    player.earn(90'000'000, Category::Other, "done");
    player.addReputation(90'000);
    for (const char* type : {"planes", "money", "reputation"})
        EXPECT_EQ(
            anna.ask("getLeaderboard", {{"type", type}, {"page", 1}, {"entries", 1}})["leaderboard"][0]["username"],
            "ben");
    // With 15 routes ben stands at level 3, and the next level is due at 45.
    EXPECT_EQ(ben.ask("getAchievements")["achievements"]["total_routes"],
              (Json{{"level", 3}, {"current", 15}, {"next", 45}}));
}

} // namespace
} // namespace world
