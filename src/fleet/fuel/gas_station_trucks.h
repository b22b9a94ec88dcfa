#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "fleet/garage/truckviews.h"

/// The gas station's trucks tab: those that stood at home with fuel missing when it opened.
class gas_station_trucks : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(GasStationTrucks)

public:
    ROWS(recordRow, rows);

private:
    void start() override { openTrucksTab(); }
    void openTrucksTab();
};

/// A truck at the pumps. It shows either its fuel or the controls for refuelling it.
class eachOwnGasStationTruck : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(EachOwnGasStationTruck)

public:
    STATE(int, truckId)
    {};
    /// The share of the missing fuel to put in.
    STATE(double, slider)
    {};
    /// The index of the tank to draw from.
    STATE(int, pump)
    {};
    SHOWN(eachOwnTruck, truck)
    {
        return eachOwnTruck::of(record());
    }
    SHOWN(double, fuel);
    SHOWN(QString, fuelLevel);
    SHOWN(bool, refillPanel)
    {
        return refillPanel_;
    }
    SHOWN(QString, refillAmount);
    SHOWN(QStringList, tanks);
    SHOWN(bool, refilling)
    {
        return bool(refilling_);
    }

    Q_INVOKABLE void openRefillPanel();
    Q_INVOKABLE void openInfoPanel() { setState(refillPanel_, false); }
    Q_INVOKABLE void clickRefill();

private:
    /// An empty record when the truck is gone.
    UserTruck record() const;
    float chosenLitres() const;

    bool refillPanel_ = false;
    Pending refilling_;
};
