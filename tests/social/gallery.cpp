/*
 * Takes the social pages through the states worth seeing, such as empty lists, unread entries,
 * long text and moderator controls, and calls shot with a name at each. The order matters within a
 * test, because later pictures build on what earlier steps opened, sent or deleted.
 */
#include "tests/support/gametest.h"

TEST_F(Gallery, socialChat)
{
    login();
    // Set on the client alone, which is enough for the chat to treat the player as a member of a
    // partnership.
    User::me.part_id = 1;
    world.sql("UPDATE players SET premium_speed = 2000000000 WHERE level > 22");
    advance(1s);
    shot("social-mini-chat");
    tap("MiniChatFrame");
    // The tags must appear as typed, and 120 letters without a space force the bubble to break
    // inside a word.
    type("input", "Two loads of it <b>tomorrow</b>. " + QString(120, 'W'));
    tap("send");
    shot("social-chat");
    tap("openBlackList");
    shot("social-block-list-empty");
    // Filled on the client after the picture of the empty list; User::changed makes the open list
    // show the entries.
    User::me.blackList = {{0, 3, "NightOwl", 1}, {0, 5, "BigTorque", 1}};
    User::changed();
    shot("social-block-list");
}

TEST_F(Gallery, socialMessages)
{
    login();
    emit entries().openPrivateMessages();
    shot("social-conversations");
    tap("eachConversation#1");
    shot("social-conversation");
    tap("newMessage");
    shot("social-new-message");
    // Two presses: the first closes the new message, the second the conversations behind it.
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    // Marks the newest notification unread so that the unread look is in the picture.
    world.sql("UPDATE notifications SET read = 0 WHERE last_update = (SELECT MAX(last_update) FROM notifications)");
    emit entries().openNotifications();
    shot("social-notifications");
}

TEST_F(Gallery, socialPlayers)
{
    login();
    emit entries().openProfile(User::me.RUNNING_ID);
    shot("social-profile-own");
    // Gives the player the rank that brings up the ban buttons on someone else's profile.
    User::me.rank = 2;
    // friend1 of a friendship not yet accepted, so the profile shows an open request.
    emit entries().openProfile(world.sql("SELECT friend1 FROM friendships WHERE NOT accepted").toInt());
    shot("social-profile");
    tap("banChat");
    shot("social-ban");
    press(Qt::Key_Escape);

    using Entry = void (Entries::*)();
    for (const auto& [entry, name] : {std::pair<Entry, QString>{&Entries::openAvatars, "social-avatars"},
                                      {&Entries::openAchievements, "social-achievements"},
                                      {&Entries::openOnlinePlayers, "social-online"}}) {
        emit(entries().*entry)();
        shot(name);
        press(Qt::Key_Escape);
    }
    emit entries().openLeaderboard();
    shot("social-leaderboard");
    tap("tab2");
    // This button leads to the following page of lower ranks, not back to the first.
    tap("prevPageBtn");
    shot("social-leaderboard-money");
    tap("tab4");
    shot("social-leaderboard-partnerships");
}

TEST_F(Gallery, socialCoffeeHouse)
{
    login();
    openBuilding(BuildingType::CoffeHouse, 2);
    shot("coffee-table");
    tap("toggleFriends");
    tap("visit#0");
    shot("coffee-friends");
    tap("tab3");
    shot("coffee-boosts");
    tap("speedup_3");
    confirm();
    shot("coffee-boost-running");
    // Done last, since the pictures before it need friends at the tables.
    world.sql("DELETE FROM friendships");
    tap("tab2");
    tap("toggleFriends");
    shot("coffee-no-friends");
}
