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
    return std::ranges::all_of(form, [](const FormField& field) { return field.value.size() >= shortestEntry; });
}

void closeAndLogin(Screen& popup, const QString& user, const QString& password)
{
    emit popup.closeRequested();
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
    GLOBAL::online("register", ENV::URL_AUTH, form, "sendRegisterWait")
        .busy(sending_)
        .announce()
        .then(this, [this, username, password](const Reply&) { bindLoginAndClose(username, password); });
}

void registerLogic::bindLoginAndClose(const QString& username, const QString& password)
{
    emit processState<loginLogic>().accountOffered(username, password);
    emit closeRequested();
}

void fastRegisterLogic::sendRegister(const QString& username)
{
    const Form form{{"username", username}};
    if (sending_ || !filledIn(form))
        return;
    GLOBAL::online("fastRegister", ENV::URL_AUTH, form, "sendRegisterWait")
        .busy(sending_)
        .then(this, [this, username](const Reply&) {
            closeAndLogin(*this, username, ENV::setting("servers/quick_password"));
        });
}

void easy2::nextEasy(const QString& user)
{
    GLOBAL::online("checkUsername", ENV::URL_AUTH, {{"username", user}}, "nextEasyWait")
        .modal()
        .then(this, [this, user](const Reply&) {
            Panels::open("Startup/WizardPassword", {{"new_user", user}});
            emit closeRequested();
        });
}

void easy3::nextEasy(const QString& pass1, const QString& pass2)
{
    if (pass1 != pass2) {
        messages::printError(labels::new_passwords_are_different);
        return;
    }
    GLOBAL::online("fastRegister", ENV::URL_AUTH,
                   {{"username", new_user}, {"password", pass1}, {"confirm_password", pass2}}, "nextEasyWait")
        .modal()
        .then(this, [this, pass1](const Reply&) { closeAndLogin(*this, new_user, pass1); });
}
