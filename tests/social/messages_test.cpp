/*
 * Checks the chat, the private messages and the notifications from the sending side and the
 * receiving side. Lines by other players are written into the database, and the client finds them
 * when its next check is due, so most tests advance the clock before they read the page. Held
 * replies fix the order of arrival, and refused ones show that typed text survives a failure.
 */
#include "tests/support/gametest.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace {

constexpr char getChat[] = "custom/getChat.php";

class Messaging : public GameTest {
protected:
    /// Someone else writes: the world's first sample player.
    void otherWrites(const QString& message, int channel = 0)
    {
        world.sql(
            QString("INSERT INTO chat_lines (world_id, channel, user_id, message, date) SELECT world_id, %1, "
                    "user_id, '%2', %3 FROM players JOIN accounts a ON a.id = user_id WHERE username = 'RoadBaron'")
                .arg(channel)
                .arg(message)
                .arg(world.time()));
    }

    void openQuietChat()
    {
        login();
        // Deleted before the window opens, so that the page shows just the lines the test itself
        // brings in.
        world.sql("DELETE FROM chat_lines");
        tap("MiniChatFrame");
    }

    QStringList lines()
    {
        QStringList all;
        for (int row = 0; row < count("eachPM"); ++row)
            all.append(text(QString("eachPM#%1/message").arg(row)));
        return all;
    }

    // Among the strip's texts is the name of its arrow icon; the pattern drops exactly that one
    // and keeps the message.
    QString strip() { return texts("lastMsgText").filter(QRegularExpression("^(?!expand_less$)")).join(""); }
};

} // namespace

TEST_F(Messaging, sendingSkipsNoLineAndShowsEachOnce)
{
    openQuietChat();
    EXPECT_EQ(network.last(getChat), (Form{{"limit", 30}, {"channel", 0}}));
    // Stored before the player's own line but not yet known to the client. Sending shows the own
    // line at once; the next check must still bring this one, place it first and not repeat the
    // other.
    otherWrites("first");
    type("input", "<b>second</b>");
    tap("send");
    EXPECT_EQ(network.last("sendChat"), (Form{{"message", "<b>second</b>"}, {"channel", 0}}));
    EXPECT_EQ(lines(), QStringList{"<b>second</b>"});
    EXPECT_EQ(text("input"), "");
    advance(5s);
    EXPECT_EQ(lines(), (QStringList{"first", "<b>second</b>"}));

    const int fetches = network.count(getChat);
    // Another five seconds without news: the small chat/chat0 check replaces a full fetch.
    advance(5s);
    EXPECT_EQ(network.count(getChat), fetches);

    network.refuse("sendChat", "No");
    type("input", "kept");
    tap("send");
    EXPECT_EQ(warning(), "No");
    // A refused line stays in the field, so a second tap can send it as it is.
    EXPECT_EQ(text("input"), "kept");
    tap("send");
    EXPECT_EQ(lines().last(), "kept");
}

TEST_F(Messaging, theChannelChosenLastIsLoadedAndAPartnershipsIsAlwaysFetched)
{
    login();
    world.sql("UPDATE players SET part_id = 77 WHERE user_id = " + QString::number(User::me.RUNNING_ID));
    User::me.part_id = 77;
    // A partnership's channel is its id plus 100,000: 77 becomes 100077.
    otherWrites("members only", 100077);
    // Holds the replies of both the general channel and the partnership's, so they arrive after
    // the second tab was chosen. The lines of the first must then not appear.
    network.hold(getChat);
    tap("MiniChatFrame");
    tap("chatWindow/tab2");
    network.release();
    settle();
    EXPECT_EQ(lines(), QStringList{"members only"});

    otherWrites("more", 100077);
    advance(5s);
    EXPECT_EQ(lines(), (QStringList{"members only", "more"}));
    // For the partnership the lines are fetched directly, without the chat/chat0 check used for
    // the general channel.
    EXPECT_EQ(network.count("chat/chat0"), 0);

    tap("chatWindow/tab1");
    tap("channel");
    tap("option3");
    EXPECT_EQ(network.last(getChat), (Form{{"limit", 30}, {"channel", 3}}));
}

TEST_F(Messaging, blockingHidesLaterLinesUntilItIsUndone)
{
    openQuietChat();
    otherWrites("rude");
    advance(5s);
    // Blocking the same player twice must leave one entry in the list.
    for (int times = 0; times < 2; ++times) {
        tap("block");
        EXPECT_EQ(dialog().message, labels::add_black_list_chat_msg);
        confirm();
    }
    ASSERT_EQ(User::me.blackList.size(), 1);
    EXPECT_EQ(network.last("addUserToBlacklist"),
              (Form{{"blocked_id", User::me.blackList[0].blocked_id}, {"blocked_user", "RoadBaron"}, {"chat", 1}}));
    otherWrites("ruder");
    advance(5s);
    // The block acts on lines that arrive afterwards; the one already on the page stays.
    EXPECT_EQ(lines(), QStringList{"rude"});

    // Shows that the block is stored on the server, and that the strip hides the text of the
    // newest line after a fresh start too.
    relogin();
    ASSERT_EQ(User::me.blackList.size(), 1);
    advance(200ms);
    EXPECT_EQ(strip(), labels::hidden_message);
    tap("MiniChatFrame");
    tap("openBlackList");
    tap("remove");
    confirm();
    EXPECT_TRUE(shown("blockList/emptyNotice"));
    tap("blockList/close");
    advance(5s);
    // The line held back while the block stood comes back with the next check.
    EXPECT_EQ(lines(), (QStringList{"rude", "ruder"}));
}

TEST_F(Messaging, theStripCutsLongLinesAndRestsWhileCollapsed)
{
    login();
    // The limit of 90 characters includes the 11 of "RoadBaron: ", so 79 fit. One more is cut off
    // and replaced by dots.
    const QString fits(90 - 11, 'x');
    otherWrites(fits);
    advance(200ms);
    EXPECT_EQ(strip(), "RoadBaron: " + fits);
    otherWrites(fits + "y");
    // Without the chat window the strip looks for news less often, so the clock has to move 15 s
    // here.
    advance(15s);
    EXPECT_EQ(strip(), "RoadBaron: " + fits + "...");

    tap("MiniChatFrame");
    tap("deactivateChat");
    // The collapsed state outlasts a new login, and a collapsed strip makes no checks even when a
    // full interval has passed.
    relogin();
    const int checks = network.count("chat/chat0");
    advance(16s);
    EXPECT_EQ(network.count("chat/chat0"), checks);
    // The first tap on a collapsed strip just unfolds it, without opening the window, and the
    // checks start again.
    tap("MiniChatFrame");
    EXPECT_FALSE(shown("chatWindow"));
    advance(100ms);
    EXPECT_EQ(network.count("chat/chat0"), checks + 1);
}

TEST_F(Messaging, twoPlayersWriteToEachOtherAndBlock)
{
    loginAsNewcomer("anna");
    restart();
    loginAsNewcomer("benno");
    emit entries().openPrivateMessages();
    tap("newMessage");
    type("username", "nobody");
    type("newMessagePanel/input", "Hello");
    tap("newMessagePanel/send");
    EXPECT_EQ(warning(), "There is no such player.");
    // The message typed for the unknown player is still there, so correcting the name is enough.
    type("username", "anna");
    tap("newMessagePanel/send");
    EXPECT_EQ(network.last("sendPM"), (Form{{"to", "anna"}, {"message", "Hello"}}));
    EXPECT_FALSE(shown("newMessagePanel"));
    EXPECT_EQ(text("eachConversation#0/message"), "YOU: Hello");

    restart();
    login({"anna", "secret1", "eu", true});
    advance(100ms);
    // Benno's message and the one a newcomer already finds in the box.
    EXPECT_EQ(item("openMessages")->property("badge"), "2");
    tap("openMessages");
    EXPECT_EQ(item("openMessages")->property("badge"), "");
    tap("eachConversation#0");
    EXPECT_FALSE(shown("eachConversation#0/newFrame"));
    // Benno's conversation has been read, but the other still carries its flag.
    EXPECT_TRUE(shown("newFlag"));
    type("input", "Hi");
    tap("send");
    EXPECT_EQ(network.last("sendPM"), (Form{{"to", "benno"}, {"message", "Hi"}}));
    EXPECT_EQ(lines(), (QStringList{"Hello", "Hi"}));
    // Blocks Benno from inside the conversation, which makes his next message fail.
    tap("block");
    confirm();

    restart();
    login({"benno", "secret1", "eu", true});
    tap("openMessages");
    tap("eachConversation#0");
    type("input", "Still there?");
    tap("send");
    EXPECT_EQ(warning(), "This player does not accept your messages.");
    EXPECT_EQ(text("input"), "Still there?");
    tap("eachConversation#1");
    // The unsent text belongs to the first conversation and must not be carried into another.
    EXPECT_EQ(text("input"), "");
    EXPECT_EQ(lines().size(), 1);
}

TEST_F(Messaging, anOpenConversationLoadsAfreshAndKeepsTheDraft)
{
    login();
    emit entries().openPrivateMessages();
    tap("eachConversation#0");
    const QStringList before = lines();
    // Answers the newest message by swapping its sender and receiver, so the line lands in the
    // open conversation.
    world.sql(QString("INSERT INTO private_messages (world_id, sender_id, receiver_id, text, conversation, time) "
                      "SELECT world_id, receiver_id, sender_id, 'Are you still there?', conversation, %1 "
                      "FROM private_messages WHERE id = (SELECT MAX(id) FROM private_messages)")
                  .arg(world.time()));
    type("input", "Half a reply");
    tap("refreshOneConversation");
    EXPECT_EQ(network.forms("getPMConversation").size(), 2);
    EXPECT_EQ(lines(), before + QStringList{"Are you still there?"});
    EXPECT_EQ(text("input"), "Half a reply");
    // Refreshing one conversation leaves the list beside it as it was; its preview changes with
    // the list's own refresh.
    EXPECT_FALSE(text("eachConversation#0/message").endsWith("Are you still there?"));
    tap("refreshConversations");
    EXPECT_TRUE(text("eachConversation#0/message").endsWith("Are you still there?"));
}

TEST_F(Messaging, notificationsClearTheBubbleOnceLoaded)
{
    login();
    // 150 s back is shown as 2 min, as minutes are cut.
    world.sql("UPDATE notifications SET read = 0, last_update = " + QString::number(startTime - 150));
    advance(250ms);
    network.refuse("getNotifications", "No");
    tap("openNotifications");
    // A refused load has shown the player nothing, so the bubble must stay until a later one
    // succeeds.
    EXPECT_NE(item("openNotifications")->property("badge"), "");
    tap("openNotifications");
    EXPECT_EQ(item("openNotifications")->property("badge"), "");
    EXPECT_EQ(text("eachNotification#0/date"), "2 min");
    // The name puts alpha first: 99 is 60 percent opacity over the red cc0000 that marks an unread
    // entry.
    EXPECT_EQ(item("eachNotification#0")->property("color").value<QColor>().name(QColor::HexArgb), "#99cc0000");
    // Long enough for another check, which must not bring the bubble back.
    advance(18s);
    EXPECT_EQ(item("openNotifications")->property("badge"), "");
}
