#pragma once

#include "core/screens/screen.h"

struct tankView {
    ROW(tankView)
    FIELD(int, number)
    FIELD(bool, built) ///< The station's level allows it.
    FIELD(bool, chosen)
    FIELD(double, filled)
    FIELD(QString, percent)
    FIELD(QString, left)
};

/// A step of the price list.
struct fuelTier {
    ROW(fuelTier)
    FIELD(QString, amount)
    FIELD(QString, price)
    FIELD(bool, current)
};

/// The gas station's tanks tab: how full they are, and buying fuel for those that the player chooses.
class gas_station_tanks : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(GasStationTanks)

public:
    ROWS(tankView, tanks);
    ROWS(fuelTier, tiers);
    /// There is something to buy.
    SHOWN(bool, refillInfos)
    {
        return litres_ != 0;
    }
    SHOWN(QString, fuelAmount);
    SHOWN(QString, pricePerL);
    SHOWN(QString, totalPrice);

    Q_INVOKABLE void clickToggle(int number, bool on);
    Q_INVOKABLE void refillTanks();

private:
    void start() override;
    void draw() override;
    void printInfos();
    void printTiers();
    int tier() const;

    QStringList chosen_;
    qint64 litres_ = 0;
};
