#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

/// Sound, e-mail address and password, and the account reset.
class settings : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsScreen)

public:
    enum Page { SettingsPanel, ResetPanel, ResetedPanel };
    Q_ENUM(Page)

    STATE(bool, sound)
    {};
    STATE(QString, email);
    STATE(QString, pass1); ///< The current password.
    STATE(QString, pass2);
    STATE(QString, pass3);
    STATE(QString, reset_account_password);

    SHOWN(Page, page)
    {
        return page_;
    }
    SHOWN(bool, saving)
    {
        return bool(saving_);
    }

    Q_INVOKABLE void saveSettings();
    Q_INVOKABLE void openResetAccount();
    Q_INVOKABLE void cancelResetAccount() { setState(page_, SettingsPanel); }
    Q_INVOKABLE void resetAccount();
    /// Unlike the side bar's exit, this keeps the automatic login.
    Q_INVOKABLE static void quitTheGame();

private:
    void start() override;
    /// Why the typed passwords cannot be sent; empty when they can.
    QString passwordFault() const;

    Page page_ = SettingsPanel;
    Pending saving_;
};
