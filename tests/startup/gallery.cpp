/*
 * Takes pictures of everything around the game itself: the start scene, the founding of a company,
 * the header and the prompts. The tests script or hold single replies to stop at states that would
 * otherwise pass too quickly or not occur.
 */
#include "core/screens/panels.h"
#include "core/session/ui.h"
#include "startup/login/loginlogic.h"
#include "tests/support/gametest.h"

TEST_F(Gallery, startupStartScene)
{
    shot("start-logo");
    // The logo gives way to the choice of region by itself, so time has to pass before the next
    // tap.
    advance(2200ms);
    shot("start-regions");
    tap("selectUs");
    shot("start-languages-us");
    tap("back");
    tap("selectEu");
    shot("start-languages-eu");
    tap("lang_" + language);
    shot("start-wizard-1");
    tap("createNew");
    type("user", "mira");
    shot("start-wizard-2");
    tap("nextEasy");
    shot("start-wizard-3");
    tap("cancelEasy");
    shot("start-login");
    for (const QString popup : {"about", "openRegister", "openFastRegister"}) {
        tap(popup);
        shot("start-" + popup);
        tap("close");
    }

    tap("loginButton");
    shot("start-login-hint");
    type("UsernameInputField", "demo");
    type("PasswordInputField", "demo");
    // The refusal with code 3 brings up the forced upgrade. It applies to one request, so the next
    // tap on the same button logs in and reaches the worlds.
    network.refuse("login", "Too old", "3");
    tap("loginButton");
    shot("start-forced-upgrade");
    confirm();
    tap("loginButton");
    advance(3s);
    shot("start-worlds");
    tap("openInfo");
    shot("start-special-world");
    tap("closeInfo");
    // Holding the reply keeps the entering screen in place for its shot.
    network.hold("makeLogin2");
    tap("openWorld");
    shot("start-entering");
}

TEST_F(Gallery, startupFounding)
{
    const Login who{"mira", "secret1", qEnvironmentVariable("GALLERY_REGION", "eu")};
    // Registers over the network instead of through the form. The new account has no company yet,
    // so the login that follows lands in the founding, and settle() must let the reply arrive
    // first.
    GLOBAL::online("fastRegister", ENV::setting("servers/" + who.region.toUpper() + "_LINK"),
                   {{"username", who.user}, {"password", who.password}, {"confirm_password", who.password}});
    settle();
    login(who);
    type("name", "Holt & Daughters");
    shot("company-name");
    tap("checkCompanyName");
    shot("company-countries");
    tap("eachCity#10/select");
    shot("company-cities");
}

TEST_F(Gallery, startupHeader)
{
    login();
    advance(1s);
    User::company.money += 1500;
    User::me.diamonds -= 20;
    // Announces the changes of money and KRZ made just above together with the new clock points,
    // so one shot shows them all.
    UI::updateClocks(7);
    shot("header");
    // The change tooltips last two seconds and must be gone before the side bar is shot.
    advance(2s);
    for (const QString entry : {"announce_train", "announce_ship", "announce_airplane", "openRelease"}) {
        tap("toggleSideBar");
        tap(entry);
        shot("header-" + entry);
        tap("close");
    }
    tap("toggleSideBar");
    shot("header-side-bar");
}

TEST_F(Gallery, startupPrompts)
{
    login();
    for (const QString prompt : {"RatingPrompt", "EmailPrompt"}) {
        Panels::open("Startup/" + prompt);
        shot("prompt-" + prompt);
        tap("close");
    }
    // Mimics a login that reported a newer release; the header update then raises the question.
    processState<loginLogic>().shouldUpdate = true;
    UI::updateHeader();
    shot("prompt-soft-upgrade");
    confirm();

    emit entries().openCompanyPopup();
    tap("checkCompanyName");
    tap("eachCity#1/select");
    shot("company-move");
    tap("close");

    emit entries().openSettings();
    shot("settings");
    tap("openResetAccount");
    type("reset_account_password", "demo");
    shot("settings-reset");
    // The reset comes last because the account cannot be used for further shots afterwards.
    tap("resetAccount");
    shot("settings-reset-done");
}
