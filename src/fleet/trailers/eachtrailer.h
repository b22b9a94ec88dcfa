#pragma once

#include "core/screens/screen.h"
#include "fleet/figures.h"

/// A trailer in the company's list, in the shop or in a truck's picker.
class eachTrailer : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(EachTrailer)

public:
    /// What the row's one button does.
    enum class Action { None, Buy, Sell, Select, HurryUp };
    Q_ENUM(Action)

    STATE(int, trailerId)
    {};
    /// The list that the row is in: "own", "buy" or "select".
    STATE(QString, reason)
    {};
    STATE(int, selectedTruck)
    {};
    SHOWN(trailerView, trailer)
    {
        return figures::trailer(record());
    }
    SHOWN(Action, action);
    SHOWN(QString, textButton);
    /// The price in the shop, otherwise the time for which it is still busy.
    SHOWN(QString, info);
    SHOWN(bool, attached);

    Q_INVOKABLE void clickButton();

signals:
    void hitched();

private:
    void start() override { redrawEverySecond(); }
    const UserTrailer* record() const;

    void attachTrailer();
    static void buyTrailer(int kind, qint64 price);
    static void sellProceed(int id);
    static void skipTimeProceed(int id);
};
