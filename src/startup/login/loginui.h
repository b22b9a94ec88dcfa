#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

/// The start forms send nothing that is shorter.
inline constexpr int shortestEntry = 2;

/// The login form. It is made when it first opens, and keeps what it holds from then on.
class loginUI : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginUI)

public:
    STATE(QString, username);
    STATE(QString, password);
    STATE(bool, remindMe)
    {};

    SHOWN(bool, noUsername)
    {
        return noUsername_;
    }
    SHOWN(bool, noPassword)
    {
        return noPassword_;
    }
    SHOWN(bool, canLogin);
    SHOWN(bool, forgotSpinner)
    {
        return bool(forgot_);
    }

    Q_INVOKABLE void sendLogin();
    Q_INVOKABLE void forgotPassword();

private:
    void start() override;
    void fill(const QString& user, const QString& pass);
    bool checkUsername();

    bool noUsername_ = false;
    bool noPassword_ = false;
    Pending forgot_;
};
