/*
 * Fills the form from the stored volume and the session's user, checks what was typed and sends
 * the changes. The sound is stored locally at once, while the e-mail address and password reach
 * User::me only when the reply is handled. Both the password change and the account reset compare
 * the typed password with RUNNING_PASS before anything is sent.
 */
#include "startup/settings/settings.h"

#include "core/global.h"
#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "platform/device.h"
#include "startup/login/remembered.h"
#include "startup/settings/soundvolume.h"

namespace {
constexpr int shortestPassword = 5;
}

void settings::start()
{
    sound = soundVolume::stored() > 0;
    email = User::me.email;
}

QString settings::passwordFault() const
{
    if (pass1 != User::me.RUNNING_PASS)
        return labels::wrong_password;
    if (pass2 != pass3)
        return labels::new_passwords_are_different;
    return pass2.size() < shortestPassword ? labels::new_passwords_too_short : QString();
}

void settings::saveSettings()
{
    if (saving_)
        return;
    // Stored ahead of the checks, so the sound choice holds even if a password fault stops the
    // rest.
    soundVolume::store(sound ? 1 : 0);

    Form form{{"email", email}};
    // One filled field is enough to have all three checked: with only the correct current password
    // typed, the empty new one is refused as too short.
    if (!(pass1 + pass2 + pass3).isEmpty()) {
        if (const QString fault = passwordFault(); !fault.isEmpty())
            return messages::printError(fault);
        form += {{"current_pass", pass1}, {"new_pass", pass2}, {"new_pass2", pass3}};
    } else if (email == User::me.email) {
        return messages::printSuccess("SUCCESS");
    }

    // The first handler works on copies of what was sent, since the fields can be edited before
    // the reply arrives.
    GLOBAL::online("changeSettings", ENV::URL_AUTH, form, "saveSettingsWait")
        .busy(saving_)
        .then([email = email, password = pass2](const Reply&) {
            messages::printSuccess("SUCCESS");
            User::me.email = email;
            // Empty when only the e-mail address was changed; storing it then would wipe the
            // session's password.
            if (!password.isEmpty()) {
                User::me.RUNNING_PASS = password;
                remembered::changePassword({User::me.username, password});
            }
        })
        .then(this, [this](const Reply&) { pass1 = pass2 = pass3 = QString(); });
}

void settings::openResetAccount()
{
    reset_account_password.clear();
    setState(page_, ResetPanel);
}

void settings::resetAccount()
{
    if (reset_account_password != User::me.RUNNING_PASS)
        return messages::printError(labels::wrong_password);
    GLOBAL::online("resetAccount", ENV::URL_LOGISTICS, {{"reset_pass", reset_account_password}}, "resetAccountWait")
        .modal()
        .then(this, [this](const Reply&) { page_ = ResetedPanel; });
}

void settings::quitTheGame()
{
    platform::device().quit();
}
