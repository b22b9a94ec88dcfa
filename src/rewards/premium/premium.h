#pragma once

#include "core/screens/screen.h"

/// A timed feature on the premium screen.
struct premiumFeature {
    ROW(premiumFeature)
    FIELD(QString, price)
    FIELD(QString, daysLeft) ///< Empty while it is not active.
};

/// What KRZ buys outside the buildings.
class premium : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(Premium)

public:
    SHOWN(premiumFeature, table);
    SHOWN(premiumFeature, drivers);
    SHOWN(premiumFeature, speed);
    SHOWN(QString, movePrice);
    SHOWN(QString, exchangeRate);

    STATE(bool, exchangeMoneyPanel)
    {};
    STATE(QString, exchangeMoneyInput)
    {};
    SHOWN(QString, exchangeMoneyText);

    Q_INVOKABLE void openExhangeMoneyPanel();
    Q_INVOKABLE void closeExhangeMoneyPanel() { set_exchangeMoneyPanel(false); }
    Q_INVOKABLE void convertKRZtoMoney();

    Q_INVOKABLE void askForPremiumTable();
    Q_INVOKABLE void askForPremiumDrivers();
    Q_INVOKABLE void askForPremiumSpeed();
    Q_INVOKABLE void askForFastSleep();
    Q_INVOKABLE void askForChangeCompany();
    Q_INVOKABLE void openBuyTruck(int for_city);

private:
    void start() override;
    void getKRZ();
    /// Empty unless a whole number that is not negative was typed.
    std::optional<int> amount() const;
};
