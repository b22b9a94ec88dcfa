#pragma once

#include "core/screens/screen.h"
#include "fleet/figures.h"

/// A row of the driver picker.
class eachSelectDriver : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(EachSelectDriver)

public:
    STATE(int, driverId)
    {};
    STATE(int, truck_id)
    {};
    SHOWN(crewView, driver);
    SHOWN(QString, km);
    /// Empty while the driver is free.
    SHOWN(QString, timeRemaining);

    Q_INVOKABLE void clickAssign();
    Q_INVOKABLE void skipTimeAsk();

signals:
    void assigned();

private:
    void start() override { redrawEverySecond(); }
    static void skipTimeProceed(int id);
    static void checkTutorial();
};
