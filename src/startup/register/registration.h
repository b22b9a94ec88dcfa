#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

/// What the two registration forms share: a spinner in the button's place while the request runs.
class registerUI : public Screen {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SHOWN(bool, canRegister)
    {
        return !sending_;
    }

protected:
    Pending sending_;
};

/// The registration form. It leaves the player at the login form, filled in.
class registerLogic : public registerUI {
    Q_OBJECT
    QML_NAMED_ELEMENT(RegisterLogic)

public:
    Q_INVOKABLE void sendRegister(const QString& username, const QString& email, const QString& password,
                                  const QString& confirm_password);
};

/// The quick registration: a user name alone, and straight into the game.
class fastRegisterLogic : public registerUI {
    Q_OBJECT
    QML_NAMED_ELEMENT(FastRegisterLogic)

public:
    Q_INVOKABLE void sendRegister(const QString& username);
};

/// The wizard's step that has the server accept a user name.
class easy2 : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(Easy2)

public:
    Q_INVOKABLE void nextEasy(const QString& user);
};

/// The wizard's last step: a password, and straight into the game.
class easy3 : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(Easy3)

public:
    STATE(QString, new_user);

    Q_INVOKABLE void nextEasy(const QString& pass1, const QString& pass2);
};
