#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

/// The weekly tax: when it falls due and how much it is, as the server tells.
class accountancy_tax : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(AccountancyTax)

public:
    STATE(QString, next_tax);
    STATE(QString, tax_amount);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    SHOWN(bool, settling)
    {
        return bool(settling_);
    }

    Q_INVOKABLE void payTax() { ask("payWeeklyTax", settling_); }
    Q_INVOKABLE void postponeTax() { ask("postponeWeeklyTax", settling_); }

    static QString timeUntilTax(qint64 remaining);

private:
    void start() override { getTax(); }
    void getTax() { ask("getWeeklyTax", loading_); }
    void ask(const QString& operation, Pending& pending);

    Pending loading_, settling_;
};
