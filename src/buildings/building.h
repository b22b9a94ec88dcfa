#pragma once

#include "core/global.h"

/// The building service: it invests clock points, starts upgrades and buys off their time, and keeps the building's
/// record up to date whether or not its window is open. There is one, processState<building>().
class building : public QObject {
    Q_OBJECT

public:
    building();

    void useClocks(int building_type, int location_id, int clocks);
    /// Asks first.
    void upgradeBuilding(int building_type, int location_id);
    void skipBuildingTime(int building_type, int location_id);

    /// Gives each building whose build has ended its new level.
    void checkWaitingTime();

signals:
    void levelReached(int building_type, int level);

private:
    void upgradeBuildingDo(int building_type, int location_id);
    void addClocksCallback(int building_type, int clocks);
    void upgradeBuildingCallback(int building_type, const Reply& reply);
    void skipTimeCallback(int building_type);

    /// Investing and upgrading exclude each other.
    Pending block;
};
