/*
 * Works out which page the start scene shows from the login chain's step first, then the count of
 * open panels, then its own page_. Choosing a region sets the server address and the metric flag,
 * and choosing a language applies it and shows the login form. At the start a remembered region is
 * replayed through these same methods before the stored login is read.
 */
#include "startup/scene/selectserver.h"

#include "core/entries.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/text/labels.h"
#include "platform/preferences.h"
#include "startup/login/loginlogic.h"
#include "startup/login/remembered.h"

void selectServer::start()
{
    connect(&processState<loginLogic>(), &loginLogic::stepChanged, this, &Screen::refresh);
    // Connected before autoLogin(), which may open the welcome wizard through selectLang(): an
    // opening missed here would leave the count at -1 once that panel closes.
    connect(&processState<Panels>(), &Panels::opened, this, [this] { setState(popups_, popups_ + 1); });
    connect(&processState<Panels>(), &Panels::closed, this, [this] { setState(popups_, popups_ - 1); });
    autoLogin();
}

selectServer::Page selectServer::page() const
{
    switch (processState<loginLogic>().step()) {
    case loginLogic::Step::ChoosingWorld:
        return ChooseWorld;
    case loginLogic::Step::EnteringWorld:
        return EnteringWorld;
    default:
        return popups_ > 0 ? Popup : page_;
    }
}

QStringList selectServer::languages() const
{
    if (selectedServer_ == "us")
        return {"en", "es"};
    return {"en", "de", "es", "it", "pl", "ro"};
}

void selectServer::selectRo()
{
    assignLink("ro", ENV::RO_LINK, true);
    // This region goes straight to its one language, so the language page is passed over.
    selectLang("ro");
}

void selectServer::selectEu()
{
    assignLink("eu", ENV::EU_LINK, true);
    setState(page_, ChooseLang);
}

void selectServer::selectUs()
{
    assignLink("us", ENV::US_LINK, false);
    setState(page_, ChooseLang);
}

void selectServer::assignLink(const QString& server, const QString& link, bool metric)
{
    selectedServer_ = server;
    ENV::URL_AUTH = link;
    ENV::metric = metric;
}

void selectServer::selectLang(const QString& lang)
{
    labels::selected = lang;
    emit entries().applyLanguage(lang);
    goToLogin();
    if (platform::preferences::getInt("easyPassed") == 0) {
        platform::preferences::setInt("easyPassed", 1);
        Panels::open("Startup/WizardWelcome");
    }
}

void selectServer::backToServers()
{
    if (processState<loginLogic>().step() == loginLogic::Step::Idle)
        setState(page_, ChooseServer);
}

void selectServer::goToLogin()
{
    formOpened_ = true;
    setState(page_, Login);
}

void selectServer::autoLogin()
{
    const QString region = remembered::autoRegion();
    if (region.isEmpty())
        return;
    if (region == "ro") {
        selectRo();
    } else if (region == "eu" || region == "us") {
        // These calls only lead to the language page, so selectLang() has to follow to reach the
        // login form. selectRo() does both itself.
        region == "eu" ? selectEu() : selectUs();
        selectLang(remembered::autoLanguage());
    }
    // The address is captured now, so that an answer arriving after a change of region can be told
    // apart and dropped.
    remembered::readAutoLogin(this, [this, link = ENV::URL_AUTH](const remembered::Login& login) {
        // A keychain that had to be unlocked may answer after the player has moved on, or not give the password.
        auto& chain = processState<loginLogic>();
        if (login.password.isEmpty() || link != ENV::URL_AUTH || chain.step() != loginLogic::Step::Idle || popups_ > 0)
            return;
        chain.loginProcess = true;
        chain.startLogin(login.user, login.password);
    });
}

void ToS::openToS()
{
    ENV::openPage("terms");
}

void ToS::openPP()
{
    ENV::openPage("privacy");
}
