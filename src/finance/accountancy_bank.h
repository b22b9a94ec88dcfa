#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

#include <QMap>

/// Taking a loan for one of four terms, or repaying the one that runs.
class accountancy_bank : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(AccountancyBank)

public:
    /// What the amount field holds.
    STATE(QString, amount)
    {"0"};
    STATE(int, daysSelected)
    {7};

    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    SHOWN(bool, sending)
    {
        return bool(sending_);
    }
    /// Neither part shows until the bank has answered.
    SHOWN(bool, offering);
    SHOWN(bool, repaying);

    SHOWN(QList<int>, days)
    {
        return terms_.keys();
    }
    SHOWN(QString, loan_info);
    SHOWN(QString, loan_rate);
    SHOWN(bool, overMoney)
    {
        return amountTyped().value_or(0) > maximumMoney();
    }
    SHOWN(QString, amount_to_pay);
    SHOWN(QString, amount_daily);

    Q_INVOKABLE void selectDay(int days) { set_daysSelected(days); }
    Q_INVOKABLE void getLoan();
    /// "all", or "one" for a single instalment.
    Q_INVOKABLE void payLoan(const QString& payAll);

private:
    struct Term {
        int interest = 0;
        int multiply = 0;
    };

    void start() override { getBank(); }
    void getBank();
    qint64 maximumMoney() const;
    std::optional<qint64> amountTyped() const;

    QMap<int, Term> terms_;
    Pending loading_, sending_;
};
