/*
 * Pairs the record of a money movement with the row that shows it, and declares the screen that
 * loads them. Opening the screen starts one request, whose handler converts the records and fills
 * the rows.
 */
#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

// The date is subtracted from the server's time in seconds, so it has to be on the same clock.
struct MoneyTransaction {
    RECORD(MoneyTransaction)
    FIELD(qint64, before_transaction)
    FIELD(qint64, money_transaction) ///< Negative for money spent.
    FIELD(qint64, after_transaction)
    FIELD(QString, action)
    FIELD(qint64, date)

    static QList<MoneyTransaction> storeJson(const Json& response)
    {
        return response.list<MoneyTransaction>("data.transactions");
    }
};

// The sums are already texts here, so spent carries the sign separately for the drawing.
struct eachTransaction {
    ROW(eachTransaction)
    FIELD(QString, reason)
    FIELD(QString, date)
    FIELD(QString, before)
    FIELD(QString, actual)
    FIELD(QString, after)
    FIELD(bool, spent)

    static eachTransaction of(const MoneyTransaction& transaction);
    // Empty for entries of 31 days and older.
    static QString getTimeAgo(qint64 timestamp);
};

/// The company's recent movements of money, as they were when the tab opened.
class getMoneyTransactions : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(MoneyTransactions)

public:
    ROWS(eachTransaction, rows);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }

private:
    void start() override { getTransactionsList(); }
    void getTransactionsList();

    Pending loading_;
};
