#pragma once

#include <QObject>
#include <QQmlEngine>

/// What the buttons of a row of the active-truck tab do.
class eachOwnDispatcher : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EachOwnDispatcher)
    Q_PROPERTY(int truck MEMBER truck_ NOTIFY truckChanged)

public:
    Q_INVOKABLE void askForEmergencyRepair();
    Q_INVOKABLE virtual void changeDrivingStyle(int styleID);
    Q_INVOKABLE void askForReverseRoute();
    Q_INVOKABLE void switchDrivers();
    Q_INVOKABLE void askReturnToHome();
    Q_INVOKABLE void skipTimeAsk();
    Q_INVOKABLE void clickLoad();
    Q_INVOKABLE void clickUnload();
    Q_INVOKABLE void clickRoute();

signals:
    void truckChanged();

protected:
    virtual bool reportsToTutorial() const { return true; }

    int truck_ = 0;

private:
    /// Offers the emergency service instead when the maintenance has run out since the row was drawn.
    bool mayLeave();
};

/// The same in the premium table, which asks no question about fuel and is no part of the tutorial.
class eachPremiumDispatcher : public eachOwnDispatcher {
    Q_OBJECT
    QML_NAMED_ELEMENT(EachPremiumDispatcher)

public:
    void changeDrivingStyle(int styleID) override;

private:
    bool reportsToTutorial() const override { return false; }
};
