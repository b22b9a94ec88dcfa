/*
 * Makes accounts in three ways. The full form leaves the new account in the login form for the
 * player to send, while the quick form and the two-step wizard log it in directly. In the wizard
 * the first step has the name checked and passes it to the second, which creates the account.
 */
#include "startup/register/registration.h"

#include "core/screens/messages.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/text/labels.h"
#include "startup/login/loginlogic.h"
#include "startup/login/loginui.h"

namespace {

bool filledIn(const Form& form)
{
    // One character in any field is too short, and then nothing is sent.
    return std::ranges::all_of(form, [](const FormField& field) { return field.value.size() >= shortestEntry; });
}

/// An account that was made is logged in, even if its popup was closed while it was being made.
void logIn(const QString& user, const QString& password)
{
    processState<loginLogic>().loginNewAccount(user, password);
}

} // namespace

void registerLogic::sendRegister(const QString& username, const QString& email, const QString& password,
                                 const QString& confirm_password)
{
    const Form form{
        {"username", username}, {"email", email}, {"password", password}, {"confirm_password", confirm_password}};
    if (sending_ || !filledIn(form))
        return;
    // The account is offered without the form as context, so the login form is filled in even if
    // this one has closed.
    GLOBAL::online("register", ENV::URL_AUTH, form, "sendRegisterWait")
        .busy(sending_)
        .announce()
        .then(
            [username, password](const Reply&) { emit processState<loginLogic>().accountOffered(username, password); })
        .then(this, [this](const Reply&) { emit closeRequested(); });
}

void fastRegisterLogic::sendRegister(const QString& username)
{
    const Form form{{"username", username}};
    if (sending_ || !filledIn(form))
        return;
    // The player enters no password here. The login uses the one from the "servers/quick_password"
    // setting.
    GLOBAL::online("fastRegister", ENV::URL_AUTH, form, "sendRegisterWait")
        .busy(sending_)
        .then(this, [this](const Reply&) { emit closeRequested(); })
        .then([username](const Reply&) { logIn(username, ENV::setting("servers/quick_password")); });
}

void easy2::nextEasy(const QString& user)
{
    GLOBAL::online("checkUsername", ENV::URL_AUTH, {{"username", user}}, "nextEasyWait")
        .modal()
        .then(this, [this, user](const Reply&) {
            // The name travels on as new_user, which the second step sends together with the
            // password.
            Panels::open("Startup/WizardPassword", {{"new_user", user}});
            emit closeRequested();
        });
}

void easy3::nextEasy(const QString& pass1, const QString& pass2)
{
    // A mismatch is reported here, without a request.
    if (pass1 != pass2) {
        messages::printError(labels::new_passwords_are_different);
        return;
    }
    // The login handler holds its own copies of the name and password, because the panel has been
    // asked to close before it runs.
    GLOBAL::online("fastRegister", ENV::URL_AUTH,
                   {{"username", new_user}, {"password", pass1}, {"confirm_password", pass2}}, "nextEasyWait")
        .modal()
        .then(this, [this](const Reply&) { emit closeRequested(); })
        .then([user = new_user, pass1](const Reply&) { logIn(user, pass1); });
}
