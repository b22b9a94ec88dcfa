/*
 * Opens the rating, update and e-mail prompts when the player's data calls for them. remind() runs
 * often, so a cleared flag and a running timer keep it from repeating itself.
 */
#include "startup/prompts/reminders.h"

#include "core/screens/messages.h"
#include "core/screens/panels.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "startup/login/loginlogic.h"

namespace {

constexpr char emailPrompt[] = "Startup/EmailPrompt";

bool shouldAskForEmail()
{
    return !User::me.email.contains('@') && !Panels::isOpen(emailPrompt);
}

} // namespace

void Reminders::rateGame()
{
    // Each postponement lowers rated_game by one, and the player is asked again two levels later.
    const int postponed = -User::me.rated_game;
    // Values of 0, -1 and -2 ask from levels 3, 5 and 7. At -3 the asking ends, and a positive
    // value rules it out.
    if (User::me.username.toLower() != "demo" && postponed >= 0 && postponed <= 2 && User::me.level > 2 + 2 * postponed)
        platform::after(10s, this, [] { Panels::open("Startup/RatingPrompt"); });
}

void Reminders::remind()
{
    if (std::exchange(processState<loginLogic>().shouldUpdate, false))
        messages::printDialogPopup(loginLogic::goToStore, labels::too_old_version, labels::you_should_upgrade, "OK");
    // A running wait is left alone, or frequent refreshes would keep pushing it back.
    if (shouldAskForEmail() && !askForEmail_.active() && User::me.current_score > 0)
        askForEmail_.once(30s, printAskForEmail);
}

void Reminders::printAskForEmail()
{
    // The address may have been saved, or the prompt opened, during the 30 seconds.
    if (shouldAskForEmail())
        Panels::open(emailPrompt);
}
