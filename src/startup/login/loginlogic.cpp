/*
 * Runs the login as a chain in which each reply starts the next request: authentication, entry
 * into a world, catalogues, then the game scene. If no world can be picked automatically, the
 * chain rests at ChoosingWorld until makeLoginToOtherWorld() resumes it. step_ guards the entry
 * points, so a second login cannot start while one is under way. Failed requests end in fail(),
 * which resets the user and returns to Idle.
 */
#include "startup/login/loginlogic.h"

#include "core/entries.h"
#include "core/screens/messages.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "platform/preferences.h"
#include "platform/push.h"

#include <QDateTime>

namespace {

// This code comes with a refusal, which leads to the store dialog, and also with an accepted
// login, which merely sets shouldUpdate.
constexpr char newerVersionExists[] = "3";

QString deviceTime()
{
    const auto now = QDateTime::currentDateTime();
    return QLocale().toString(now.date(), QLocale::ShortFormat) + " " +
           QLocale().toString(now.time(), QLocale::ShortFormat);
}

void OnTokenReceived(const QString& token)
{
    // The token is stored until sendFCMData() reads it. One that arrives after that is sent with
    // the next login.
    platform::preferences::setString("fcmToken", token);
}

} // namespace

void loginLogic::goToStore()
{
    ENV::openPage("store");
}

void loginLogic::subscribeToPushMessages()
{
    platform::subscribeToPushMessages(this, OnTokenReceived);
}

void loginLogic::loginNewAccount(const QString& user, const QString& pass)
{
    // startLogin() has the same guard, but without this one a rejected call would still open the
    // waiting popup and set newAccount_.
    if (step_ != Step::Idle)
        return;
    newAccount_ = true;
    messages::startWaiting();
    startLogin(user, pass);
}

void loginLogic::closeWaitingPopup()
{
    // Reading and clearing the flag in one step stops the popup once, although a login can pass
    // here both at the choice of world and in enterGame().
    if (std::exchange(newAccount_, false))
        messages::stopWaiting();
}

void loginLogic::startLogin(const QString& user, const QString& pass)
{
    if (step_ != Step::Idle)
        return;
    saved_user = user;
    saved_password = pass;
    moveTo(Step::Authenticating);
    GLOBAL::online("login", ENV::URL_AUTH,
                   {{"username", user}, {"password", GLOBAL::md5(pass)}, {"time", deviceTime()}}, "startLoginWait")
        .expects(newerVersionExists)
        .then(this, [this](const Reply& reply) { takeAuthentication(reply); })
        .failed(this, [this](const Reply& reply) {
            if (reply.refusal() && reply.code() == newerVersionExists)
                messages::printDialogPopup(goToStore, labels::too_old_version, labels::you_must_upgrade, "OK");
            fail();
        });
}

void loginLogic::takeAuthentication(const Reply& reply)
{
    wld = World::storeJson(reply);
    // pickWorld() and makeLoginToOtherWorld() call first() or last(), which need at least one
    // world.
    if (wld.isEmpty())
        throw Unreadable("data.worlds.all");
    yours_ = reply.text("data.worlds.yours");
    User::me = UserDB::storeUserJson(reply, saved_password);
    User::exists = true;
    shouldUpdate = reply.code() == newerVersionExists;
    // An automatic login goes through without the success message.
    if (!loginProcess)
        messages::printSuccess(reply.message());

    if (const auto world = pickWorld()) {
        getUserWorld(*world);
    } else {
        closeWaitingPopup();
        moveTo(Step::ChoosingWorld);
    }
}

std::optional<worldStore> loginLogic::pickWorld() const
{
    // The cases go from certain to open: a sole world is taken even if it is closed, a player
    // without worlds gets the recommended one or else the last, and other players get the one open
    // world. No value means that the player must choose.
    if (wld.size() == 1)
        return wld.first();
    if (yours_.isEmpty()) {
        const auto recommended = std::ranges::find(wld, 1, &worldStore::recommended);
        return recommended == wld.end() ? wld.last() : *recommended;
    }
    // With two open worlds the player is asked. The account named in "servers/tester" is asked
    // even when there is one.
    if (std::ranges::count(wld, 1, &worldStore::actived) == 1 && User::me.username != ENV::setting("servers/tester"))
        return *std::ranges::find(wld, 1, &worldStore::actived);
    return std::nullopt;
}

void loginLogic::makeLoginToOtherWorld(int id)
{
    if (step_ != Step::ChoosingWorld)
        return;
    // An id that is not in the list falls back to the first world.
    const auto* world = findById(wld, id);
    getUserWorld(world ? *world : wld.first());
}

void loginLogic::getUserWorld(const worldStore& world)
{
    ENV::saveLinks(world);
    moveTo(Step::EnteringWorld);
    GLOBAL::online("makeLogin2", ENV::URL_LOGISTICS, {{"username", saved_user}, {"password", saved_password}})
        .then(this,
              [this](const Reply& reply) {
                  // This replaces the whole of User::me, so the token has to be set afterwards or
                  // it would be lost.
                  User::me = UserDB::storeWorldXml(reply);
                  User::me.RUNNING_TOKEN = reply.text("data.token");
                  GLOBAL::setTime(reply.text("data.time"));
                  User::updateCompany();
                  User::loggedIn = true;
                  getStaticAssets();
              })
        .failed(this, [this](const Reply&) { fail(); });
}

void loginLogic::getStaticAssets()
{
    GLOBAL::online("getStaticAssets", ENV::URL_ASSETS)
        .then(this,
              [this](const Reply& reply) {
                  // The catalogues are in place before enterGame() loads the scene.
                  ENV::trucks = Truck::storeJson(reply);
                  ENV::cities = City::storeJson(reply);
                  ENV::buildings = Building::storeJson(reply);
                  ENV::trailers = UserTrailer::storeJson(reply, "data.trailers");
                  sendFCMData();
                  enterGame();
              })
        .failed(this, [this](const Reply&) { fail(); });
}

void loginLogic::sendFCMData()
{
    const QString token = platform::preferences::getString("fcmToken", "none");
    if (token == "none")
        return;
    // Nothing waits for this reply: enterGame() follows at once, and no handler here can stop the
    // login.
    GLOBAL::online("savePushToken", ENV::URL_LOGISTICS, {{"user_id", User::me.RUNNING_ID}, {"firebase_id", token}},
                   "sendFCMDataWait")
        .once()
        .silent();
}

void loginLogic::enterGame()
{
    // makeLogin2 was the last request of the chain to need the password.
    saved_password.clear();
    closeWaitingPopup();
    if (labels::selected.isEmpty())
        labels::selected = "en";
    emit entries().applyLanguage(labels::selected);
    Panels::loadScene("Game");
    UI::updateHeader();
    emit entries().gameSceneStarted();
}

void loginLogic::moveTo(Step step)
{
    step_ = step;
    emit stepChanged();
}

void loginLogic::fail()
{
    // The next try may be for another account, or in another region: it must not carry this one's password.
    User::reset();
    // A later login by hand then shows its success message again.
    loginProcess = false;
    // The account must be offered before closeWaitingPopup(), which clears newAccount_.
    if (newAccount_)
        emit accountOffered(saved_user, saved_password);
    closeWaitingPopup();
    // Idle comes last because it makes canLogin() true again, and by then the old state is gone.
    moveTo(Step::Idle);
}
