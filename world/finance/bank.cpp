// Loans. What is owed, and the instalment, stand in the company's record.
#include "world/core/module.h"

#include <cmath>

namespace world::finance {
namespace {

// The interest is a percentage of the borrowed sum for the whole term. `multiply` is the most that
// may be borrowed per point of total score.
struct Term {
    Int days, interest, multiply;
};
constexpr std::array<Term, 4> terms{{{7, 5, 40}, {15, 10, 60}, {22, 14, 80}, {30, 18, 100}}};

// Holds only the date of the next collection. The row lives as long as there is a debt, and
// lowerDebt() removes it with the last payment.
struct Loan {
    RECORD("loans")
    FIELD(Int, company_id)
    FIELD(Int, next_instalment)
};

Reply getBank(Player& player, const Form&)
{
    player.requireBuilding(building::Accountancy);
    Json settings;
    for (const Term& term : terms)
        settings[std::to_string(term.days)] = {{"interest", term.interest}, {"multiply", term.multiply}};
    const Company company = player.company();
    return success({{"settings", settings}, {"bank_daily", company.bank_daily}, {"bank_loan", company.bank_loan}});
}

Reply getLoan(Player& player, const Form& form)
{
    player.requireBuilding(building::Accountancy);
    const auto term = std::ranges::find(terms, form.integer("days"), &Term::days);
    require(term != terms.end(), "bad_field", {{"field", "days"}});
    Company company = player.company();
    require(company.bank_loan == 0, "loan_running");

    // The ceiling and the instalment in single precision, as the game shows them.
    const Int money = form.integer("money");
    // Scores below 250 count as 250, so a beginner can borrow up to 25,000 over 30 days.
    const auto ceiling = Int(float(std::max<Int>(player.user().total_score, 250) * term->multiply));
    require(money > 0 && money <= ceiling, "loan_out_of_range", {{"money", ceiling}});
    // Both figures are rounded up. For 1010 over 7 days at 5 per cent, the instalment is 1060.5 /
    // 7, hence 152, and the debt is 1010 + 51 = 1061.
    company.bank_daily =
        Int(std::ceil((float(money) / 100 * float(term->interest) + float(money)) / float(term->days)));
    company.bank_loan = money + (money * term->interest + 99) / 100;
    player.db.save(company);
    player.add(Loan{.next_instalment = player.now + day});
    player.earn(money, Category::Bank, {"loan_granted", {{"days", term->days}}});
    return success({{"money", money}, {"bank_loan", company.bank_loan}, {"bank_daily", company.bank_daily}});
}

Int instalmentOf(const Company& company)
{
    // Seven instalments of 152 would exceed a debt of 1061, so the last one shrinks to the 149
    // still owed.
    return std::min(company.bank_daily, company.bank_loan);
}

// `paid` must not exceed the debt: the loan is closed only when the debt is exactly zero. Both
// callers keep to this.
void lowerDebt(Player& player, Company& company, Int paid)
{
    company.bank_loan -= paid;
    if (company.bank_loan == 0) {
        company.bank_daily = 0;
        player.db.removeWhere(Loan::table, "company_id", player.id);
    }
    player.db.save(company);
}

Reply payLoan(Player& player, const Form& form)
{
    const Text& payAll = form.text("payAll");
    require(payAll == "all" || payAll == "one", "bad_field", {{"field", "payAll"}});
    Company company = player.company();
    require(company.bank_loan > 0, "loan_none");
    // Paying one instalment by hand leaves next_instalment alone. It shortens the loan but does
    // not replace the next collection.
    const Int paid = payAll == "all" ? company.bank_loan : instalmentOf(company);
    player.spend(paid, Category::Bank, payAll == "all" ? "loan_repaid" : "loan_instalment");
    lowerDebt(player, company, paid);
    return success({{"payAll", payAll}});
}

void collect(Player& player, TimePassed&)
{
    // Takes one instalment for each day that has come due, booked on its own date, so three missed
    // days make three entries. The loop also ends when the debt is cleared, because the row is
    // then gone.
    while (auto loan = player.db.first<Loan>("company_id = ? AND next_instalment <= ?", player.id, player.now)) {
        Company company = player.company();
        const Int paid = instalmentOf(company);
        player.charge(paid, Category::Bank, "loan_instalment", loan->next_instalment);
        loan->next_instalment += day;
        // Has to happen before lowerDebt(), which may delete this row.
        player.db.save(*loan);
        lowerDebt(player, company, paid);
    }
}

const Feature feature("finance/bank", [](Module& module) {
    module.ownedTable<Loan>();
    module.serve(Server::Logistics, "getBank", getBank);
    module.serve(Server::Logistics, "getLoan", getLoan);
    module.serve(Server::Logistics, "payLoan", payLoan);
    module.on<TimePassed>(collect);
});

} // namespace
} // namespace world::finance
