/*
 * Plays the start of the game through its window, from the choice of region and language to the
 * wizard, login, registration, choice of world and founding of a company. The tests tap and type
 * by object name, then check what is shown, what was posted and what was stored. A scripted reply
 * has to be set before the tap that sends its request, because the input helpers settle before
 * they return. restart() builds the application anew while the fixture's folder, keychain and
 * network stay, which is how remembering is tested.
 */
#include "core/screens/panels.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "tests/support/gametest.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QQuickWindow>

using testing::ElementsAre;
namespace preferences = platform::preferences;

namespace {

class Start : public GameTest {
protected:
    void chooseEurope(const QString& lang = "en")
    {
        advance(2200ms);
        tap("selectEu");
        tap("lang_" + lang);
    }

    void openForm(const QString& lang = "en")
    {
        // With this preference set, the choice of a language leads to the login form; a newcomer
        // without it gets the wizard.
        preferences::setInt("easyPassed", 1);
        chooseEurope(lang);
    }

    void sendForm(const QString& user = "demo", const QString& password = "demo")
    {
        type("UsernameInputField", user);
        type("PasswordInputField", password);
        // The password field was typed in last and still has the focus, so Return sends the form
        // without its button.
        press(Qt::Key_Return);
    }

    /// The next login is answered with these worlds, each on servers named after its id.
    void offerWorlds(const QString& yours, const QStringList& worlds, const QString& user = "demo")
    {
        QStringList all;
        for (const auto& fields : worlds) {
            // An entry is an id followed by further JSON fields. From 4,"actived":0 the id 4 fills
            // every %1 and the rest goes in before "links", giving
            // {"id":4,"name":"W4","actived":0,"links":...}. The value of "links" is itself JSON
            // inside a string, hence the escaped quotes.
            all << QString(R"({"id":%1,"name":"W%1","links":"{\"logistics\":\"http://world%1\"}"})")
                       .arg(fields.section(',', 0, 0))
                       .replace("\"links\"", fields.section(',', 1) + ",\"links\"");
        }
        network.succeed("login", QString(R"({"user":{"id":1,"username":"%1"},"worlds":{"yours":"%2","all":[%3]}})")
                                     .arg(user, yours, all.join(','))
                                     .toUtf8());
    }
};

} // namespace

TEST_F(Start, aNewcomerGoesFromTheWizardToAFoundedCompany)
{
    // Counts the requests for the tutorial: it has to stay at 0 until a city is confirmed, and
    // only then rise.
    int tutorialStarts = 0;
    QObject::connect(&entries(), &Entries::getTutorial, [&] { ++tutorialStarts; });
    chooseEurope();
    tap("createNew");
    type("user", "demo");
    tap("nextEasy");
    EXPECT_EQ(warning(), "This user name is taken.");
    type("user", "mira");
    // Key_Enter is the key of the number pad, which Qt tells apart from Key_Return; it has to send
    // the name too.
    press(Qt::Key_Enter);
    EXPECT_EQ(network.last("checkUsername"), (Form{{"username", "mira"}}));

    type("pass1", "secret1");
    press(Qt::Key_Tab);
    EXPECT_TRUE(item("pass2")->hasActiveFocus());
    tap("nextEasy");
    EXPECT_EQ(warning(), labels::new_passwords_are_different);
    type("pass2", "secret1");
    // Holding this reply leaves the chain unfinished when tap() returns, so that the waiting state
    // can be checked. After release() the chain goes on while press() settles, before Escape is
    // sent.
    network.hold("getStaticAssets");
    tap("nextEasy");
    EXPECT_THAT(network.forms("fastRegister"),
                ElementsAre(Form{{"username", "mira"}, {"password", "secret1"}, {"confirm_password", "secret1"}}));
    EXPECT_TRUE(waiting());
    network.release();

    press(Qt::Key_Escape);
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(shown("header"));
    // A company has to be founded, so its popup offers no way out: there is no close button, and
    // the steps below must still work after Escape.
    EXPECT_FALSE(shown("companyPopup/close"));
    EXPECT_EQ(network.count("savePushToken"), 1);
    tap("checkCompanyName");
    EXPECT_THAT(warning().toStdString(), testing::HasSubstr("3 to 30"));
    type("name", "Holt Haulage");
    press(Qt::Key_Return);
    // The rows named eachCity are countries first, and the cities of the chosen country
    // afterwards. #1 counts from 0 and means the second row, Austria; the back button returns to
    // the countries, and eachCity without a number takes the first row, Graz.
    tap("eachCity#1/select");
    tap("backButton");
    EXPECT_EQ(text("eachCity#1/name"), "Austria");
    tap("eachCity#1/select");
    EXPECT_EQ(text("eachCity/name"), "Graz (Austria)");
    EXPECT_EQ(tutorialStarts, 0);
    tap("eachCity/select");

    EXPECT_EQ(ENV::city(User::company.city_id).name, "Graz");
    EXPECT_EQ(network.last("setCompany"), (Form{{"company_name", "Holt Haulage"}, {"city_id", User::company.city_id}}));
    EXPECT_FALSE(shown("companyPopup"));
    EXPECT_EQ(text("headerMoney"), "80.0 K");
    EXPECT_FALSE(shown("tooltipMoney"));
    EXPECT_GT(tutorialStarts, 0);

    // Unlike openForm(), this does not set easyPassed, so the wizard stays away only if the first
    // run left a lasting mark.
    restart();
    chooseEurope();
    EXPECT_FALSE(shown("easy1"));
    sendForm("mira", "secret1");
    tap("active/openWorld");
    EXPECT_EQ(User::company.company_name, "Holt Haulage");
}

TEST_F(Start, theRegionSetsAddressUnitsAndLanguage)
{
    advance(2200ms);
    tap("selectRo");
    EXPECT_EQ(labels::selected, "ro");
    tap("haveAccount");
    // A name typed before going back has to survive the choice of another region and another
    // language.
    type("UsernameInputField", "kept");
    tap("back");
    tap("selectUs");
    tap("lang_es");
    EXPECT_EQ(ENV::URL_AUTH, world.address() + "/us/auth/1.0/public");
    EXPECT_EQ(labels::dUnit, "mi");
    EXPECT_EQ(labels::selected, "es");
    EXPECT_EQ(text("UsernameInputField"), "kept");

    tap("openToS");
    tap("openPP");
    EXPECT_THAT(openedPages, ElementsAre("https://dunvarel.example/terms", "https://dunvarel.example/privacy"));
}

TEST_F(Start, theFormChecksItsFieldsAndShowsRefusals)
{
    openForm();
    // One letter counts as no user name. The check stops at the first bad field, so the password
    // gets no error although it is empty as well.
    sendForm("d", "");
    EXPECT_EQ(item("UsernameInputField")->property("error"), "Enter your username.");
    EXPECT_EQ(item("PasswordInputField")->property("error"), "");
    tap("forgotButton");
    sendForm("demo", "d");
    EXPECT_EQ(item("PasswordInputField")->property("error"), "Enter your password.");
    // The sum of both counts is 0 only if neither request went out, and that includes the tap on
    // forgotButton while the name had one letter.
    EXPECT_EQ(network.count("login") + network.count("forgotPassword"), 0);

    tap("forgotButton");
    EXPECT_EQ(network.last("forgotPassword"), (Form{{"username", "demo"}}));
    EXPECT_THAT(warning().toStdString(), testing::HasSubstr("sends no e-mail"));

    sendForm("demo", "abc");
    // The password leaves as a digest, not as it was typed. Only the first two fields are
    // compared, so others may follow them.
    EXPECT_EQ(network.last("login").first(2),
              (Form{{"username", "demo"}, {"password", "9098b617171e5464c43a69093fed6963"}}));
    EXPECT_EQ(warning(), "Wrong user name or password.");

    // A refusal with the code "3" brings up a dialog instead of a toast, and confirming it opens
    // the store's page.
    network.refuse("login", "Too old", "3");
    sendForm();
    EXPECT_EQ(dialog().message, labels::you_must_upgrade);
    confirm();
    EXPECT_THAT(openedPages, ElementsAre("https://dunvarel.example/store"));

    expectLog("data.worlds.all");
    // This answer serves one login. Its empty list of worlds gives the unknown error and the log
    // line expected above; the second sendForm() gets the world's usual answer and reaches the
    // choice.
    offerWorlds("", {});
    sendForm();
    EXPECT_EQ(warning(), labels::unknown_error);
    sendForm();
    EXPECT_TRUE(shown("chooseWorld"));
}

TEST_F(Start, aWorldIsPickedByRuleOrByThePlayer)
{
    // A single world is taken even if it is inactive and not the one in `yours`. Next, the first
    // recommended world, 2, goes before the active 1. Without a recommendation the later of two
    // active worlds is taken, again 2. Last, world 1 is in `yours` but inactive, so the active 5
    // is picked.
    const struct {
        QString yours;
        QStringList worlds;
        QString picked;
    } cases[] = {
        {"9", {R"(4,"actived":0)"}, "4"},
        {"", {R"(1,"actived":1)", R"(2,"recommended":1)", R"(3,"recommended":1)"}, "2"},
        {"", {R"(1,"actived":1)", R"(2,"actived":1)"}, "2"},
        {"1", {R"(1,"actived":0)", R"(5,"actived":1)", R"(6,"actived":0)"}, "5"},
    };
    openForm();
    for (const auto& [yours, worlds, picked] : cases) {
        offerWorlds(yours, worlds);
        // The refusal keeps the player at the form, ready for the next case; the address that
        // makeLogin2 was posted to tells which world was picked.
        network.refuse("makeLogin2", "Closed");
        sendForm();
        EXPECT_EQ(network.posts("makeLogin2").last().url, "http://world" + picked + "/makeLogin2");
    }

    // Here the player is asked rather than sent on, though just one of the two worlds gets a row.
    offerWorlds("1", {R"(1,"actived":1)", R"(2,"actived":0)"}, "tester");
    sendForm();
    EXPECT_EQ(count("openWorld"), 1);
    EXPECT_FALSE(shown("inactive"));
    // The chain waits for a world; a failure after that leads back to the form, not to the regions.
    press(Qt::Key_Escape);
    network.refuse("makeLogin2", "Closed");
    tap("openWorld");
    EXPECT_TRUE(shown("login"));

    // The flag alone does not decide where a world is listed: all three are marked active, yet 700
    // stands under inactive, beside two rows under active.
    offerWorlds("12", {R"(2,"actived":1)", R"(12,"actived":1)", R"(700,"actived":1)"});
    sendForm();
    EXPECT_EQ(count("active/openWorld"), 2);
    network.refuse("makeLogin2", "Closed");
    tap("inactive/openWorld");
    EXPECT_EQ(network.posts("makeLogin2").last().url, "http://world700/makeLogin2");
}

TEST_F(Start, rememberMeLogsInByItselfUntilThePlayerQuits)
{
    openForm("de");
    tap("remindMe");
    sendForm();
    tap("openWorld");
    emit entries().openSettings();
    type("pass1", "demo");
    type("pass2", "hunter22");
    type("pass3", "hunter22");
    tap("saveButton");
    // This way out keeps the automatic login, so the next launch comes to the choice of world
    // without the form. The sidebar's quit further down ends it: the launch after that goes
    // through the regions to a form that is merely filled in.
    tap("quitTheGame");

    restart();
    EXPECT_EQ(labels::selected, "de");
    EXPECT_EQ(success(), "");
    advance(2200ms);
    tap("openWorld");
    tap("toggleSideBar");
    tap("quit");
    EXPECT_TRUE(hasQuit);

    restart();
    openForm();
    EXPECT_EQ(text("PasswordInputField"), "hunter22");
    QFile file(preferences::file());
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    // The password is remembered in the keychain, so the preferences must not hold it in plain
    // text.
    EXPECT_FALSE(file.readAll().contains("hunter22"));

    // This second tap unticks the box. The fallback of 1 below makes a missing preference fail, so
    // the 0 must really have been stored, and the secret must be gone from the keychain.
    tap("remindMe");
    tap("loginButton");
    EXPECT_EQ(preferences::getInt("remindMeEu", 1), 0);
    EXPECT_FALSE(keychain.contains("remindPassEu"));
}

TEST_F(Start, aFailedAutomaticLoginEndsAtTheForm)
{
    openForm();
    tap("remindMe");
    sendForm();
    // The failure strikes once, after the world has been chosen. The form is then still filled in,
    // and the same steps by hand lead into the game.
    network.fail("getStaticAssets", "No route to host");
    restart();
    advance(2200ms);
    tap("openWorld");
    EXPECT_EQ(warning(), "No route to host");
    EXPECT_FALSE(shown("autoLoginPanel"));
    tap("loginButton");
    tap("openWorld");
    EXPECT_EQ(Panels::scene(), "Game");
}

TEST_F(Start, withoutAKeychainNothingIsRememberedAndThePlayerIsTold)
{
    // The keychain in memory refers to this flag, so the change works at once, without plugIn().
    hasKeychain = false;
    openForm();
    tap("remindMe");
    sendForm();
    EXPECT_THAT(info().toStdString(), testing::HasSubstr("no keychain"));
    EXPECT_TRUE(shown("chooseWorld"));
    restart();
    openForm();
    EXPECT_EQ(text("UsernameInputField"), "");
    // The network keeps its count across the restart: one login means that none was sent
    // automatically.
    EXPECT_EQ(network.count("login"), 1);
}

TEST_F(Start, registrationFillsInTheLoginForm)
{
    openForm();
    tap("openRegister");
    for (const auto& [field, value] :
         Form{{"username", "mira"}, {"email", "m"}, {"password", "secret1"}, {"confirm_password", "secret1"}})
        type(field, value);
    // The e-mail "m" is refused before anything is sent, which is why exactly one form is expected
    // below.
    tap("registerButton");
    type("email", "mira@example.org");
    press(Qt::Key_Return);
    EXPECT_THAT(network.forms("register"), ElementsAre(Form{{"username", "mira"},
                                                            {"email", "mira@example.org"},
                                                            {"password", "secret1"},
                                                            {"confirm_password", "secret1"}}));
    EXPECT_EQ(success(), "Your account is ready.");
    EXPECT_EQ(text("UsernameInputField"), "mira");
    // Return alone is enough, so the password was filled in along with the name. A new account has
    // no company yet, hence the popup.
    press(Qt::Key_Return);
    EXPECT_TRUE(shown("companyPopup"));
}

TEST_F(Start, aQuickAccountWhoseLoginFailsCanTryAgain)
{
    openForm();
    tap("openFastRegister");
    type("username", "mira");
    network.fail("makeLogin2", "Timed out");
    // The account is made and logged in even if the popup is closed while it is being made.
    network.hold("fastRegister");
    tap("registerButton");
    tap("close");
    network.release();
    // warning() and waiting() do not settle by themselves, so the released reply has to be worked
    // off here.
    settle();
    EXPECT_EQ(network.last("fastRegister"), (Form{{"username", "mira"}}));
    EXPECT_EQ(warning(), "Timed out");
    EXPECT_FALSE(waiting());
    tap("loginButton");
    EXPECT_TRUE(shown("companyPopup"));
}

TEST_F(Start, aSmallWindowIsRedrawnWhenAPageIsReplaced)
{
    resize(1024, 768);
    advance(2200ms);
    const QImage regions = window()->grabWindow();
    tap("selectEu");
    // Equal pictures would mean that the window still shows the page that was replaced.
    EXPECT_FALSE(window()->grabWindow() == regions);
}

// After a quick account, a remembered login, a changed password and some play, neither the game's files, the world's
// data nor any line of the log holds a password, its digest or a token.
TEST_F(Start, aPlayedGameLeavesNoSecretInItsFilesOrItsLog)
{
    QObject listener;
    QStringList log;
    // Unlike the fixture's own listener, this one keeps lines of every level, and their origin as
    // well.
    platform::onLog(&listener, [&](QtMsgType, const QString& text, const QString& origin) { log << text << origin; });
    const auto md5 = [](const QString& text) {
        return QString(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    };
    const QString quick = ENV::setting("servers/quick_password");
    // The plain "demo" is left out, because it is the user name too and may rightly turn up.
    // Tokens join the list after each login, before the next one can replace them.
    QStringList secrets{quick, md5(quick), "hunter22", md5("hunter22"), md5("demo"), ENV::SERVER_TOKEN};

    openForm();
    tap("openFastRegister");
    type("username", "mira");
    tap("registerButton");
    EXPECT_TRUE(shown("companyPopup"));
    secrets << User::me.RUNNING_TOKEN;

    restart();
    openForm();
    tap("remindMe");
    sendForm();
    tap("openWorld");
    secrets << User::me.RUNNING_TOKEN;
    emit entries().openSettings();
    type("pass1", "demo");
    type("pass2", "hunter22");
    type("pass3", "hunter22");
    tap("saveButton");
    openBuilding(1);
    tap("close");
    restart();
    advance(2200ms);
    tap("openWorld");
    ASSERT_EQ(Panels::scene(), "Game");
    secrets << User::me.RUNNING_TOKEN;
    settle();

    // Every file and every line contains the empty string, so a missing token or setting has to
    // stop the test before the search.
    ASSERT_THAT(secrets, testing::Not(testing::Contains(QString())));
    // The world keeps its data below this folder too, so subfolders and hidden files are searched.
    QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int searched = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        ++searched;
        for (const QString& secret : secrets)
            EXPECT_FALSE(bytes.contains(secret.toUtf8()))
                << file.fileName().toStdString() << " holds " << secret.toStdString();
    }
    EXPECT_GE(searched, 2); // the preferences and the world's database
    for (const QString& secret : secrets)
        EXPECT_THAT(log.filter(secret), testing::IsEmpty()) << secret.toStdString();
}

// The automatic login and the filled-in form, with the password kept where the desktop keeps its secrets.
TEST_F(Start, rememberedPasswordsLiveInTheDesktopKeychain)
{
    if (!onOwnKeyring())
        return;
    desktopKeychain = true;
    // The fixture has already launched the game with the keychain in memory; this puts the
    // desktop's in its place while the game runs.
    plugIn();
    openForm();
    tap("remindMe");
    sendForm();
    tap("openWorld");

    restart();
    advance(2200ms);
    tap("openWorld");
    EXPECT_EQ(Panels::scene(), "Game");
    // One login was typed and one was automatic, so the password came back from the desktop's
    // keychain.
    EXPECT_EQ(network.count("login"), 2);
    tap("toggleSideBar");
    tap("quit");

    restart();
    openForm();
    EXPECT_EQ(text("UsernameInputField"), "demo");
    EXPECT_EQ(text("PasswordInputField"), "demo");
}
