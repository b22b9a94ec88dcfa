#pragma once

#include "core/screens/screen.h"

/// The start scene's way from the region choice over the language to the login form, or past them all with the
/// automatic login.
class selectServer : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectServer)

public:
    enum Page { ChooseServer, ChooseLang, Login, ChooseWorld, EnteringWorld, Popup };
    Q_ENUM(Page)

    SHOWN(Page, page);
    SHOWN(QString, selectedServer)
    {
        return selectedServer_;
    }
    /// The languages on the region's panel.
    SHOWN(QStringList, languages);
    /// The login form has been reached at least once.
    SHOWN(bool, formOpened)
    {
        return formOpened_;
    }

    Q_INVOKABLE void selectRo();
    Q_INVOKABLE void selectEu();
    Q_INVOKABLE void selectUs();
    /// Applies a language and goes on to the login form.
    Q_INVOKABLE void selectLang(const QString& lang);
    /// Once a login is under way, its world choice or its failure decides what comes next.
    Q_INVOKABLE void backToServers();

private:
    void start() override;
    void assignLink(const QString& server, const QString& link, bool metric);
    void goToLogin();
    void autoLogin();

    Page page_ = ChooseServer;
    QString selectedServer_;
    bool formOpened_ = false;
    int popups_ = 0;
};

/// The pages that the player agrees to by playing.
class ToS : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static void openToS();
    Q_INVOKABLE static void openPP();
};
