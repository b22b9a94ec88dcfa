#pragma once

#include "core/screens/screen.h"

struct clockOffer {
    ROW(clockOffer)
    FIELD(bool, open)
    FIELD(QString, clocks)
    FIELD(QString, price)
};

/// Sells clock points, and counts down to the next free one.
class ClockPointsPanel : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    SHOWN(clockOffer, one);
    SHOWN(clockOffer, many);
    SHOWN(int, points);
    SHOWN(QString, nextClockAfter);

    Q_INVOKABLE void buyOneClock();
    Q_INVOKABLE void buyManyClocks();

private:
    void start() override;
};
