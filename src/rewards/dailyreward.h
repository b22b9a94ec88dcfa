#pragma once

#include "core/screens/screen.h"

/// The button that counts down to the daily prize and opens the wheel.
class DailyReward : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    SHOWN(QString, countdown);
    SHOWN(bool, due);

    Q_INVOKABLE void openDailyReward();

private:
    void start() override;
};
