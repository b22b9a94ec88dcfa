// What the player gets to see of the ledger.
#include "world/core/module.h"

namespace world::finance {
namespace {

// Covers the categories at the front of categoryKeys. The loops use the same number as index and
// as Category, so the order of both must agree.
constexpr size_t spendingCategories = 9;

Message categoryName(size_t category)
{
    return {"spent_" + Text(categoryKeys.at(category))};
}

Reply getMoneyTransactions(Player& player, const Form&)
{
    player.requireBuilding(building::Accountancy);
    // The newest 200 entries. They are translated in this copy only; the ledger keeps the
    // untranslated message.
    auto transactions = player.db.all<Transaction>("company_id = ? ORDER BY id DESC LIMIT 200", player.id);
    for (Transaction& transaction : transactions)
        transaction.action = player.translate(transaction.action);
    return success({{"transactions", transactions}});
}

Reply moneyStatistics(Player& player, const Form&)
{
    player.requireBuilding(building::Accountancy);
    Json spent, names;
    for (size_t category = 0; category < spendingCategories; ++category) {
        const Text key(categoryKeys[category]);
        // Spending is stored as negative amounts, so the sign is turned for display. Positive
        // entries in a category do not reduce its total.
        spent[key] = -player.db.integer("SELECT SUM(money_transaction) FROM ledger "
                                        "WHERE company_id = ? AND category = ? AND money_transaction < 0",
                                        player.id, key);
        names[key] = player.text(categoryName(category));
    }
    return success({{"export", spent}, {"translates", names}});
}

/// A past week in which the demo earned just what it spent.
void giveHistory(Player& demo)
{
    constexpr std::array<Int, spendingCategories> spending{38'420, 21'600, 9'450,  6'860, 62'000,
                                                           14'275, 16'000, 27'500, 4'180};
    // Moves the entries that exist already to a day before the invented week, so that they do not
    // mix with it.
    demo.db.run("UPDATE ledger SET date = ? WHERE company_id = ?", demo.now - 8 * day, demo.id);
    Int at = demo.now - 7 * day;
    Int spent = 0;
    // Counts down from the last category to 0; the test comes before the decrement, which keeps
    // the unsigned index from wrapping. Entries lie 18 hours apart, so the ninth falls 162 hours
    // into the week, six hours before now, and the earnings below come last.
    for (size_t category = spendingCategories; category-- > 0;) {
        demo.charge(spending[category], Category(category), categoryName(category), at += 18 * hour);
        spent += spending[category];
    }
    demo.earn(spent, Category::Deliveries, "week_of_deliveries", demo.now - 40 * minute);
}

const Feature feature("finance/ledger", [](Module& module) {
    module.serve(Server::Logistics, "getMoneyTransactions", getMoneyTransactions);
    module.serve(Server::Logistics, "moneyStatistics", moneyStatistics);
    module.seedDemo(giveHistory);
});

} // namespace
} // namespace world::finance
