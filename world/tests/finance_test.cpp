/*
 * Moves the clock by days and weeks and checks that taxes and loan instalments leave the company's
 * money once and in the right amounts.
 */
#include "world/tests/world_test.h"

namespace world {
namespace {

class Finance : public WorldTest {
protected:
    Finance() { db.run("UPDATE buildings SET level = 1 WHERE company_id = ?", anna.id); }

    Answer borrow(Int days, Int money) { return anna.post("getLoan", {{"days", days}, {"money", money}}); }

    Client anna = newcomer("anna");
    const Int capital = anna.company().money;
};

TEST_F(Finance, EachTaxIsReportedOnce)
{
    // Two whole weeks at 900 make 1800. The third 900 is taken during getUpdate2, so postponing
    // reports 0, and the postponed tax costs 5 % more: 900 * 1.05 = 945.
    now += 15 * day;
    EXPECT_EQ(anna.ask("getWeeklyTax")["paid"], 1800);
    EXPECT_EQ(anna.ask("getWeeklyTax")["paid"], 0);
    now += 7 * day;
    anna.post("getUpdate2");
    EXPECT_EQ(anna.ask("postponeWeeklyTax")["paid"], 0);
    EXPECT_TRUE(anna.post("postponeWeeklyTax").refused("tax_already_postponed"));
    EXPECT_EQ(anna.ask("payWeeklyTax")["paid"], 945);
    EXPECT_TRUE(anna.post("payWeeklyTax").refused("tax_not_due"));
    EXPECT_EQ(anna.company().money, capital - 2700 - 945);
}

TEST_F(Finance, OneLoanAtATimeIsCollectedDaily)
{
    EXPECT_TRUE(borrow(8, 100).refused("bad_field"));
    EXPECT_TRUE(borrow(7, 0).refused("loan_out_of_range"));
    EXPECT_TRUE(borrow(7, 10001).refused("loan_out_of_range"));
    EXPECT_TRUE(anna.post("payLoan", {{"payAll", "all"}}).refused("loan_none"));
    // 9000 plus 5 % is 9450, or 1350 on each of 7 days. After two days 9450 - 2700 = 6750 is owed.
    EXPECT_EQ(borrow(7, 9000).data["bank_daily"], 1350);
    EXPECT_TRUE(borrow(7, 1).refused("loan_running"));

    now += 2 * day;
    EXPECT_EQ(anna.ask("getBank")["bank_loan"], 6750);
    now += 20 * day;
    EXPECT_EQ(anna.ask("getBank")["bank_daily"], 0);
    EXPECT_EQ(anna.ask("moneyStatistics")["export"]["bank"], 9450);
    const Json transactions = anna.ask("getMoneyTransactions")["transactions"];
    // The ledger has to add up to the balance, so a change of money without an entry fails here.
    Int sum = 0;
    for (const Json& each : transactions)
        sum += each["money_transaction"].get<Int>();
    EXPECT_EQ(sum, anna.company().money);
}

} // namespace
} // namespace world
