/*
 * Loads the company's money log and turns it into rows of finished texts. The reply is parsed into
 * MoneyTransaction records, and eachTransaction::of formats the sums and the age of each one.
 */
#include "finance/moneytransactions.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "core/text/timeago.h"

eachTransaction eachTransaction::of(const MoneyTransaction& transaction)
{
    // A sum of 0 counts as not spent and so gets the "+".
    const bool spent = transaction.money_transaction < 0;
    // The values go by position and must follow the order of the fields in eachTransaction.
    return {transaction.action,
            getTimeAgo(transaction.date),
            labels::before + "\n" + format::money(transaction.before_transaction),
            (spent ? "" : "+") + format::money(transaction.money_transaction),
            labels::after + "\n" + format::money(transaction.after_transaction),
            spent};
}

QString eachTransaction::getTimeAgo(qint64 timestamp)
{
    // 31 days make 2678400 seconds; an entry exactly that old already gets an empty text.
    constexpr qint64 month = qint64{31} * 86400;
    return GLOBAL::server_time - timestamp < month ? timeAgo::logEntry(timestamp) : QString();
}

void getMoneyTransactions::getTransactionsList()
{
    GLOBAL::online("getMoneyTransactions", ENV::URL_LOGISTICS, {}, "getTransactionsList")
        .loads(loading_)
        .then(this, [this](const Reply& reply) { rows.show(MoneyTransaction::storeJson(reply), eachTransaction::of); });
}
