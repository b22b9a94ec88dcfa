#pragma once

#include "dispatch/trucks/activetrucks.h"
#include "dispatch/trucks/batchchecks.h"

/// The premium table: the same trucks in compact rows, with actions on all that are ticked.
class dispatcher_premium : public dispatcher_active_trucks {
    Q_OBJECT
    QML_NAMED_ELEMENT(DispatcherPremium)

public:
    dispatcher_premium() : dispatcher_active_trucks(TruckRow::Premium, 30) {}

    SHOWN(bool, active);
    SHOWN(QString, offer);
    SHOWN(bool, noTrucks);
    SHOWN(bool, allChecked)
    {
        return !trucks_selected.isEmpty() && trucks_selected.size() == rows.rowCount();
    }

    Q_INVOKABLE void check(int truck, bool on);
    Q_INVOKABLE void checkAll(bool on);

    Q_INVOKABLE void loadAll();
    Q_INVOKABLE void routeAll();
    Q_INVOKABLE void reverseRoute();
    Q_INVOKABLE void unloadAll();
    Q_INVOKABLE void serviceAll();
    Q_INVOKABLE void switchAllDrivers();
    Q_INVOKABLE void stopAllTrucks();
    Q_INVOKABLE void askReturnToHome();
    Q_INVOKABLE void extendPremiumTable();

    /// Opens the style panel for one truck, or with 0 for the ticked ones.
    Q_INVOKABLE void openDrivingStyle(int truck);
    Q_INVOKABLE void changeDrivingStyle(int styleID);

private:
    void printList() override;
    bool allows(Batch action) const;
};
