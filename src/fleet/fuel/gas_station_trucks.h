#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "fleet/garage/truckviews.h"

/// What the player has set on one truck's row. The tab keeps it, since a row's delegate goes when it is scrolled out
/// of sight, but the choice lasts as long as the list.
struct refuelChoice {
    bool refillPanel = false;
    double slider = 0;
    int pump = 0;
};

/// The gas station's trucks tab: those that stood at home with fuel missing when it opened.
class gas_station_trucks : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(GasStationTrucks)

public:
    ROWS(recordRow, rows);

    refuelChoice& choiceOf(int truckId) { return choices_[truckId]; }

private:
    void start() override { openTrucksTab(); }
    void openTrucksTab();

    std::unordered_map<int, refuelChoice> choices_;
};

/// A truck at the pumps. It shows either its fuel or the controls for refuelling it.
class eachOwnGasStationTruck : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(EachOwnGasStationTruck)

public:
    STATE(int, truckId)
    {};
    /// The tab that keeps the row's choice; without one the row keeps its own.
    Q_PROPERTY(gas_station_trucks* tab MEMBER tab NOTIFY changed)
    QPointer<gas_station_trucks> tab;
    /// The share of the missing fuel to put in.
    Q_PROPERTY(double slider READ slider WRITE setSlider NOTIFY changed)
    double slider() const { return choice().slider; }
    void setSlider(double value) { setState(choice().slider, value); }
    /// The index of the tank to draw from.
    Q_PROPERTY(int pump READ pump WRITE setPump NOTIFY changed)
    int pump() const { return choice().pump; }
    void setPump(int value) { setState(choice().pump, value); }
    SHOWN(eachOwnTruck, truck)
    {
        return eachOwnTruck::of(record());
    }
    SHOWN(double, fuel);
    SHOWN(QString, fuelLevel);
    SHOWN(bool, refillPanel)
    {
        return choice().refillPanel;
    }
    SHOWN(QString, refillAmount);
    SHOWN(QStringList, tanks);
    SHOWN(bool, refilling)
    {
        return bool(refilling_);
    }

    Q_INVOKABLE void openRefillPanel();
    Q_INVOKABLE void openInfoPanel() { setState(choice().refillPanel, false); }
    Q_INVOKABLE void clickRefill();

private:
    /// An empty record when the truck is gone.
    UserTruck record() const;
    float chosenLitres() const;
    refuelChoice& choice() { return tab ? tab->choiceOf(truckId) : own_; }
    const refuelChoice& choice() const { return tab ? tab->choiceOf(truckId) : own_; }

    refuelChoice own_;
    Pending refilling_;
};
