// The weekly tax.
#include "world/core/module.h"

namespace world::finance {
namespace {

constexpr Int week = 7 * day;
// Shorter than a week, so a postponed tax falls due before the following week ends.
constexpr Int postponement = 6 * day;
constexpr std::array<Int, 10> percentByAccountancy{100, 98, 96, 93, 90, 87, 84, 81, 78, 75};

struct TaxAccount {
    RECORD("tax_accounts")
    FIELD(Int, company_id)
    /// The end of the first week that is not paid for.
    FIELD(Int, week_ends)
    FIELD(Int, postponed)
    /// Taken from the company, but still part of the money that the game shows.
    FIELD(Int, unreported)
};

// The account is created on first use, with its first week ending seven days after the company was
// founded.
TaxAccount accountOf(Player& player)
{
    const auto found = player.db.first<TaxAccount>("company_id = ?", player.id);
    return found ? *found : player.add(TaxAccount{.week_ends = player.company().founded_at + week});
}

Int dueAt(const TaxAccount& account)
{
    return account.week_ends + (account.postponed ? postponement : 0);
}

// Ten trucks and 20 building levels are assessed at 4000 + 2000 = 6000. At 90 per cent that is
// 5400, and postponing adds a twentieth, which makes 5670.
Int taxOf(const Player& player, const TaxAccount& account)
{
    const Int levels = player.db.integer("SELECT SUM(level) FROM buildings WHERE company_id = ?", player.id);
    const Int assessed = 400 * player.company().trucks + 100 * levels;
    const Int tax = assessed * tables::at(percentByAccountancy, player.level(building::Accountancy)) / 100;
    return account.postponed ? tax * 105 / 100 : tax;
}

void closeWeek(TaxAccount& account, Int tax)
{
    account.unreported += tax;
    // Counted from the old end and not from now, so paying early or late does not shift the weeks.
    // The caller has to save the account.
    account.week_ends += week;
    account.postponed = 0;
}

void collect(Player& player, TimePassed&)
{
    TaxAccount account = accountOf(player);
    // Catches up on every week that has come due, each at the present number of trucks and
    // building levels. The due date must be read before closeWeek() moves it.
    while (dueAt(account) <= player.now) {
        const Int tax = taxOf(player, account);
        player.charge(tax, Category::WeeklyTax, "tax_charged", dueAt(account));
        closeWeek(account, tax);
    }
    player.db.save(account);
}

// Works on its own copy and saves it, which also stores what paying or postponing changed. The
// unreported amount is handed out once and set to zero in the same step.
Reply report(Player& player, TaxAccount account)
{
    player.requireBuilding(building::Accountancy);
    const Int paid = std::exchange(account.unreported, 0);
    player.db.save(account);
    return success({{"next_tax", dueAt(account)}, {"tax", taxOf(player, account)}, {"paid", paid}});
}

TaxAccount unpaidAccount(Player& player)
{
    TaxAccount account = accountOf(player);
    // Only a week that is running or already over can be paid or postponed. After an early payment
    // the next end lies more than seven days ahead, so a second one is refused until the paid week
    // has passed.
    require(account.week_ends <= player.now + week, "tax_not_due");
    return account;
}

Reply getWeeklyTax(Player& player, const Form&)
{
    return report(player, accountOf(player));
}

Reply payWeeklyTax(Player& player, const Form&)
{
    TaxAccount account = unpaidAccount(player);
    const Int tax = taxOf(player, account);
    player.spend(tax, Category::WeeklyTax, "tax_charged");
    closeWeek(account, tax);
    return report(player, account);
}

Reply postponeWeeklyTax(Player& player, const Form&)
{
    TaxAccount account = unpaidAccount(player);
    // Sets the mark and tests its old value in one step, so a second attempt in the same week
    // fails. closeWeek() clears the mark again.
    require(!std::exchange(account.postponed, 1), "tax_already_postponed");
    return report(player, account);
}

const Feature feature("finance/tax", [](Module& module) {
    module.ownedTable<TaxAccount>();
    module.serve(Server::Logistics, "getWeeklyTax", getWeeklyTax);
    module.serve(Server::Logistics, "payWeeklyTax", payWeeklyTax);
    module.serve(Server::Logistics, "postponeWeeklyTax", postponeWeeklyTax);
    module.on<TimePassed>(collect);
    // Raised when the full balance is sent to the game. That figure already lacks the tax, so
    // nothing is left to report.
    module.on<BalanceReported>([](Player& player, BalanceReported&) {
        player.db.run("UPDATE tax_accounts SET unreported = 0 WHERE company_id = ? AND unreported", player.id);
    });
});

} // namespace
} // namespace world::finance
