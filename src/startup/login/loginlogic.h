#pragma once

#include "core/global.h"
#include "core/records/catalogue.h"

/// The login chain, from a name and a password to the game scene: authentication, choice of world, world data,
/// catalogues. There is one, processState<loginLogic>().
class loginLogic : public QObject {
    Q_OBJECT

public:
    enum class Step { Idle, Authenticating, ChoosingWorld, EnteringWorld };

    static void goToStore();
    /// Asks the push service for this installation's token, which is registered with every login.
    void subscribeToPushMessages();

    void startLogin(const QString& user, const QString& pass);
    /// The same for an account that was just made, behind the waiting popup. Should it fail, the form is filled in.
    void loginNewAccount(const QString& user, const QString& pass);
    /// Goes on with this world once the player has chosen it.
    void makeLoginToOtherWorld(int id);

    Step step() const { return step_; }
    const QList<worldStore>& worlds() const { return wld; }
    /// The ids of the worlds where the player already plays, as the server wrote them.
    QString yours() const { return yours_; }

    /// The login was started by the remembered automatic login.
    bool loginProcess = false;
    /// A newer version exists, though this one still works. The header tells the player.
    bool shouldUpdate = false;

signals:
    void stepChanged();
    /// The login form should hold this account.
    void accountOffered(const QString& user, const QString& pass);

private:
    void takeAuthentication(const Reply& reply);
    std::optional<worldStore> pickWorld() const;
    void getUserWorld(const worldStore& world);
    void getStaticAssets();
    void sendFCMData();
    void enterGame();
    void moveTo(Step step);
    void fail();
    void closeWaitingPopup();

    Step step_ = Step::Idle;
    bool newAccount_ = false;
    QString saved_user;
    QString saved_password;
    QList<worldStore> wld;
    QString yours_;
};
