/*
 * Follows requests from GLOBAL::online through a scripted network to their handlers, and checks
 * which fields they carry, when they are refused or resent, and how the waiting popup ends.
 * Handlers add words to a shared list of outcomes, so a test can see which of them ran and in what
 * order. Replies arrive when a test lets the network settle or releases what it held. The last two
 * tests cover error reports and the return to the app.
 */
#include "core/apppaused.h"
#include "core/entries.h"
#include "core/errorhandler.h"
#include "core/global.h"
#include "core/screens/panels.h"
#include "tests/support/coretest.h"

#include <QGuiApplication>

using testing::ElementsAre;

namespace {

class Requests : public CoreTest {
protected:
    Requests()
    {
        ENV::start({{"servers/SERVER_TOKEN", "Token123456"}});
        GLOBAL::start();
    }

    /// Posts a modal operation, and writes down which of its handlers run.
    void post(const QString& operation, const QString& block = {})
    {
        // The block name is what later calls are compared with to refuse duplicates. It is empty
        // unless a test gives one.
        GLOBAL::online(operation, "http://server", {{"truck", 7}}, block)
            .modal()
            .then([this](const Reply&) { outcomes << "then"; })
            .failed([this](const Reply&) { outcomes << "failed"; });
    }

    static void logIn()
    {
        User::exists = true;
        // The password holds a plus, a space, an ampersand and an equals sign, characters that
        // form encoding and the masking of reports must handle.
        User::me = {.RUNNING_ID = 12, .RUNNING_PASS = "p+ss &=", .RUNNING_TOKEN = "abc", .username = "Ana"};
        labels::selected = "ro";
    }

    QStringList outcomes;
};

} // namespace

TEST_F(Requests, carryTheSessionOnceThereIsOne)
{
    const Form device{{"platform", "Android"}, {"clientID", ENV::clientID}, {"device", ENV::device}, {"version", 5}};
    network.succeed("buy");
    network.succeed("buy");
    // The same operation is posted before and after the login, so the two records differ just by
    // what the session adds.
    post("buy");
    logIn();
    post("buy");

    const auto posts = network.posts("buy");
    EXPECT_EQ(posts[0].form, Form({{"truck", 7}}) + device);
    EXPECT_THAT(posts[0].headers.keys(), ElementsAre("lang", "token"));
    EXPECT_EQ(posts[1].form, Form({{"truck", 7}, {"userID", 12}, {"username", "Ana"}, {"pass", "p+ss &="}}) + device);
    EXPECT_THAT(posts[1].headers.values(), ElementsAre("ro", "abc", "Token123456"));
    // A space becomes %20 and a plus %2B, which keeps the two apart after decoding; é is encoded
    // as its two UTF-8 bytes.
    EXPECT_EQ(urlEncoded({{"a b", "1+1&é"}}), "a%20b=1%2B1%26%C3%A9");

    const QString installation = ENV::clientID;
    EXPECT_THAT(installation.toStdString(), testing::MatchesRegex("UNIQ[0-9]+-[0-9]+"));
    // Starting again with empty settings must keep the identifier of the installation.
    ENV::start({});
    EXPECT_EQ(ENV::clientID, installation);
}

TEST_F(Requests, duplicatesAreRefusedBySubstringUntilTheClearing)
{
    network.hold("op");
    network.fail("op", "Gone", 9);
    post("op", "getAuctionsHistoryWait");
    // Refused although the whole name is not contained in the held one; its part before Wait,
    // getAuctions, is.
    post("op", "getAuctionsWait");
    EXPECT_EQ(network.count("op"), 1);
    post("op", "getAuctionsHistoryPage");
    EXPECT_EQ(network.count("op"), 2) << "a longer name is not refused by a shorter one";
    // The first call is still held, so it is the passing of time that lets the name through again,
    // not a reply.
    advance(5s);
    post("op", "getAuctionsWait");
    EXPECT_EQ(network.count("op"), 3);

    settle();
    network.release();
    // Three calls were sent and three failures arrive. The refused call runs no handler.
    EXPECT_THAT(outcomes, ElementsAre("failed", "failed", "failed"));
    EXPECT_FALSE(waiting()) << "the refused call left no popup";
}

TEST_F(Requests, aDroppedConnectionIsResentTenTimes)
{
    network.fail("op", GLOBAL::HTTPERROR, 2);
    network.succeed("op");
    post("op");
    settle();
    EXPECT_THAT(outcomes, ElementsAre("then"));
    // Two failures and a success make three tries, and the last form carries the version field
    // once for each of them.
    EXPECT_EQ(network.posts("op").last().form.count(FormField("version", 5)), 3);

    network.fail("other", GLOBAL::HTTPERROR, 12);
    post("other");
    settle();
    // Twelve failures are scripted, but the first try and ten resends make eleven. After that the
    // call fails with the general warning.
    EXPECT_EQ(network.count("other"), 11);
    EXPECT_EQ(warning(), "Please, try again!");
    EXPECT_FALSE(waiting());
}

TEST_F(Requests, everyFailureEndsTheWait)
{
    // An error message is cut at its bar, an unreadable or empty body gives the general warning,
    // and a neutral status fails without a toast.
    const std::pair<QByteArray, QString> replies[] = {{R"({"status":"error","message":"Too dear|42"})", "Too dear"},
                                                      {"<html>", "Please, try again!"},
                                                      {"", "Please, try again!"},
                                                      {R"({"status":"neutral"})", ""}};
    for (const auto& [body, toast] : replies) {
        network.script("op", body);
        post("op", "sameName");
        EXPECT_TRUE(waiting());
        settle();
        EXPECT_EQ(warning(), toast);
        EXPECT_FALSE(waiting());
        // Gives the toast time to close, so the next round does not read the old text. The same
        // block name must be accepted again by then.
        advance(3s);
    }
    EXPECT_EQ(outcomes, QStringList(4, "failed"));

    network.fail("slow", "Request timeout");
    post("slow");
    settle();
    // A timeout is not resent, unlike a dropped connection.
    EXPECT_EQ(network.count("slow"), 1);
    EXPECT_EQ(warning(), "Request timeout");
}

TEST_F(Requests, theSessionGetsAReplyThatItsScreenMissed)
{
    network.succeed("op");
    auto screen = std::make_unique<QObject>();
    GLOBAL::online("op", "http://server")
        .then([this](const Reply&) { outcomes << "session"; })
        .then(screen.get(), [this](const Reply&) { outcomes << "screen"; });
    // The screen is destroyed before the reply is delivered. Its handler must be dropped with it,
    // while the one bound to no object still runs.
    screen.reset();
    settle();
    EXPECT_THAT(outcomes, ElementsAre("session"));
}

TEST_F(Requests, aListBelongsToTheChoiceMadeLast)
{
    QObject screen;
    Pending loading;
    // Lyon goes out at once. Graz waits and is replaced by Oslo before it is sent, so two requests
    // are posted, and the reply for Lyon is discarded because a later choice exists.
    for (const QString city : {"Lyon", "Graz", "Oslo"}) {
        network.succeed("jobs");
        GLOBAL::online("jobs", "http://server", {{"city", city}}, "getJobs")
            .loads(loading)
            .modal()
            .then(&screen, [this, city](const Reply&) { outcomes << city; });
    }
    EXPECT_TRUE(loading);
    settle();
    EXPECT_THAT(network.forms("jobs"), ElementsAre(Form{{"city", "Lyon"}}, Form{{"city", "Oslo"}}));
    EXPECT_THAT(outcomes, ElementsAre("Oslo"));
    // The shared loading state and the popup end after the last choice is answered, with no wait
    // left over from Lyon or Graz.
    EXPECT_FALSE(loading);
    EXPECT_FALSE(waiting());
}

TEST_F(Requests, errorsAreReportedSparinglyAndWithoutSecrets)
{
    expectLog("trouble");
    logIn();
    ErrorHandler handler;
    // The reports themselves fail here; they must neither be resent nor raise a toast.
    network.fail("errorReport", GLOBAL::HTTPERROR, 9);
    advance(1s);
    qWarning("only a little trouble");
    qCritical("trouble: DllNotFoundException");
    // The first message to be reported: the warning before it is too mild and the
    // DllNotFoundException is left out. The next error comes at the same moment and is dropped.
    qCritical("trouble with p+ss &=");
    qCritical("more trouble");
    advance(2s);
    // Two seconds after the last report is still too soon, three seconds are enough.
    qCritical("trouble too soon");
    advance(1s);
    qCritical("late trouble");
    settle();

    QStringList reported;
    for (const auto& form : network.forms("errorReport"))
        reported << form[0].value + ", " + form[2].value;
    EXPECT_THAT(reported, ElementsAre("trouble with ***, Error", "late trouble, Error"));
    EXPECT_EQ(warning(), "");
}

TEST_F(Requests, comingBackAsksForAFleetUpdate)
{
    AppPaused watcher;
    Panels::loadScene("Game");
    QObject::connect(&entries(), &Entries::startUpdate, [this] { outcomes << "update"; });
    QObject::connect(&entries(), &Entries::focusSettled, [this] { outcomes << "settled"; });
    // Becoming active at first asks for nothing. The return from the inactive state gives the one
    // update, and the focus settles 1500 ms later.
    for (const auto state : {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationActive})
        emit qGuiApp->applicationStateChanged(state);
    advance(1499ms);
    EXPECT_THAT(outcomes, ElementsAre("update"));
    advance(1ms);
    EXPECT_THAT(outcomes, ElementsAre("update", "settled"));
}
