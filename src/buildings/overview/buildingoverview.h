#pragma once

#include "buildings/overview/statistics.h"
#include "core/records/account.h"
#include "core/records/catalogue.h"
#include "core/screens/screen.h"

struct buildingLook {
    ROW(buildingLook)
    FIELD(QString, name)
    FIELD(QString, picture)
    FIELD(QString, introduction)
    FIELD(int, level)
    FIELD(int, levels)
    FIELD(QString, levelText)
    FIELD(bool, collecting) ///< Points have been put into the next level.
};

/// The way to the next level. At most one of its three states holds.
struct nextLevelView {
    ROW(nextLevelView)
    FIELD(bool, upgradeWaiting)
    FIELD(bool, upgradeFinished)
    FIELD(bool, nextLevelDetails)

    FIELD(QString, title)
    FIELD(QString, waitingTimeText)
    FIELD(bool, canSkip)

    FIELD(int, points)
    FIELD(int, needed)
    FIELD(QString, clockPoints)
    FIELD(QString, percentProgress)
    FIELD(QString, upgradeCost)
    FIELD(bool, canAdd)
    FIELD(QString, addMoreClocksText) ///< Empty when only one point can be put in.
    FIELD(bool, complete)
    FIELD(QString, warning) ///< The requirement that is not met.
};

/// The first tab of every building's window.
class BuildingOverview : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(int, type)
    {};
    STATE(bool, clockButtons)
    = true;
    SHOWN(buildingLook, look)
    {
        return look_;
    }
    SHOWN(nextLevelView, next)
    {
        return next_;
    }
    ROWS(statistic, statistics);

    Q_INVOKABLE void addOneClock();
    Q_INVOKABLE void addMoreClocks();
    Q_INVOKABLE void openBuyClockpoints();
    Q_INVOKABLE void upgradeBuilding();
    Q_INVOKABLE void skipTimeAsk();

private:
    void start() override;
    void draw() override;
    void configureLevels(const CompanyBuildings& record);
    void setButtons(const CompanyBuildings& record);
    void setMaxMoreClocks(int diff_clocks);
    void getMandatoryBuilding(const BuildingUpgradesLevels& next_level);
    void putIn(int clocks);
    void getBackClockButton();

    buildingLook look_;
    nextLevelView next_;
    int maxClockPoints = 0;
};

/// "Level: 2/5", or "Level: 2" when the catalogue lacks the building; empty for one that the company has no record of.
QString levelCaption(int type);
