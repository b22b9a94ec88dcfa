/*
 * Offers a loan or the repayment of a running one, and keeps the company's record in step with the
 * bank. getBank() fetches the debt and the terms, and until the terms are there neither part is
 * offered. The limit and the daily rate shown while typing are worked out here from the selected
 * term, without asking the server. Taking and repaying share one pending flag, so neither can
 * start while the other is under way.
 */
#include "finance/accountancy_bank.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

bool accountancy_bank::offering() const
{
    return !terms_.isEmpty() && User::company.bank_loan == 0;
}

bool accountancy_bank::repaying() const
{
    return !terms_.isEmpty() && User::company.bank_loan != 0;
}

// A score below 250 counts as 250, so with a multiplier of 20 a score of 100 still allows 5000.
// Before the terms arrive the lookup yields an empty term, and the limit is 0.
qint64 accountancy_bank::maximumMoney() const
{
    return format::toWhole(float(std::max<qint64>(User::me.total_score, 250) * terms_[daysSelected].multiply));
}

// Empty text, text that is no whole number and numbers beyond the range of int all give no amount.
std::optional<qint64> accountancy_bank::amountTyped() const
{
    bool whole = false;
    const int typed = amount.toInt(&whole);
    return whole ? std::optional<qint64>(typed) : std::nullopt;
}

QString accountancy_bank::loan_info() const
{
    return QString(labels::bank_info)
        .replace("%MONEY%", format::grouped(maximumMoney()))
        .replace("%DAYS%", QString::number(daysSelected))
        .replace("%INTEREST%", QString::number(terms_[daysSelected].interest));
}

QString accountancy_bank::loan_rate() const
{
    const auto wanted = float(amountTyped().value_or(0));
    // The interest is charged once on the whole sum, then spread over the days and rounded up:
    // 1000 at 10 percent over 7 days is 1100 / 7 = 157.14, shown as 158.
    const float daily = (wanted / 100 * float(terms_[daysSelected].interest) + wanted) / float(daysSelected);
    return QString(labels::bank_daily_rate).replace("%MONEY%", format::grouped(format::toWhole(std::ceil(daily))));
}

QString accountancy_bank::amount_to_pay() const
{
    return format::grouped(User::company.bank_loan);
}

QString accountancy_bank::amount_daily() const
{
    return format::grouped(User::company.bank_daily);
}

void accountancy_bank::getBank()
{
    GLOBAL::online("getBank", ENV::URL_LOGISTICS)
        .loads(loading_)
        .then([](const Reply& reply) {
            reply.at("data").readInto(User::company, {"bank_daily", "bank_loan"});
        })
        .then(this, [this](const Reply& reply) {
            QMap<int, Term> terms;
            for (const int days : {7, 15, 22, 30}) {
                const Json term = reply.at("data.settings").member(QString::number(days));
                terms[days] = {term.integer("interest"), term.integer("multiply")};
            }
            // Set in one go and after the loan was read, because filled terms are what lets
            // offering() and repaying() choose by that loan.
            terms_ = terms;
        });
}

void accountancy_bank::getLoan()
{
    const auto money = amountTyped();
    if (!money || sending_)
        return;
    GLOBAL::online("getLoan", ENV::URL_LOGISTICS, {{"days", daysSelected}, {"money", *money}})
        .busy(sending_)
        .then([](const Reply& reply) {
            // The reply holds what the loan adds, not the new totals, so it is read into an empty
            // record and then added.
            Company added;
            reply.at("data").readInto(added, {"money", "bank_loan", "bank_daily"});
            User::company.money += added.money;
            User::company.bank_loan += added.bank_loan;
            User::company.bank_daily += added.bank_daily;
            UI::updateHeader();
        });
}

void accountancy_bank::payLoan(const QString& payAll)
{
    if (sending_)
        return;
    GLOBAL::online("payLoan", ENV::URL_LOGISTICS, {{"payAll", payAll}})
        .busy(sending_)
        .then([](const Reply& reply) {
            Company& company = User::company;
            const bool all = reply.text("data.payAll") == "all";
            // The last instalment may be smaller than the rest: of 1100 at 158 a day, 152 remain
            // after six payments, and the seventh takes just that. The debt then reaches exactly
            // 0, which also clears the daily rate.
            const qint64 paid = all ? company.bank_loan : std::min(company.bank_daily, company.bank_loan);
            company.money -= paid;
            company.bank_loan -= paid;
            if (company.bank_loan == 0)
                company.bank_daily = 0;
            UI::updateHeader();
        })
        .then(this, [this](const Reply&) {
            amount = "0";
            daysSelected = 7;
        });
}
