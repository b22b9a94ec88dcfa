/*
 * Links the form to the one loginLogic. The form checks its entries, stores or forgets them on the
 * device and then passes them on, while step changes come back as a refresh. An account from the
 * device and one offered by loginLogic both enter through fill().
 */
#include "startup/login/loginui.h"

#include "core/session/env.h"
#include "core/state.h"
#include "startup/login/loginlogic.h"
#include "startup/login/remembered.h"

void loginUI::start()
{
    auto& chain = processState<loginLogic>();
    connect(&chain, &loginLogic::stepChanged, this, &Screen::refresh);
    connect(&chain, &loginLogic::accountOffered, this, &loginUI::fill);
    chain.subscribeToPushMessages();

    remindMe = remembered::remindMe();
    if (!remindMe)
        return;
    remembered::readForm(this, [this](const remembered::Login& login) {
        // The keychain answers later, so what the player has typed, or an account offered in the
        // meantime, must not be overwritten.
        if (username.isEmpty() && password.isEmpty())
            fill(login.user, login.password);
    });
}

void loginUI::fill(const QString& user, const QString& pass)
{
    username = user;
    password = pass;
    noUsername_ = noPassword_ = false;
    refresh();
}

bool loginUI::canLogin() const
{
    return processState<loginLogic>().step() == loginLogic::Step::Idle;
}

bool loginUI::checkUsername()
{
    setState(noUsername_, username.size() < shortestEntry);
    return !noUsername_;
}

void loginUI::sendLogin()
{
    if (!canLogin() || !checkUsername())
        return;
    if (password.size() < shortestEntry) {
        setState(noPassword_, true);
        return;
    }
    // The entries are stored before the server has answered, so a refused login is remembered too.
    if (remindMe)
        remembered::keep({username, password});
    else
        remembered::forgetForm();
    processState<loginLogic>().startLogin(username, password);
}

void loginUI::forgotPassword()
{
    if (checkUsername()) {
        GLOBAL::online("forgotPassword", ENV::URL_AUTH, {{"username", username}}, "forgotPasswordWait")
            .busy(forgot_)
            .announce();
    }
}
