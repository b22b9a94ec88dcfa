/*
 * Checks the time texts of the finance pages, then plays loans and the weekly tax through the user
 * interface. The interface tests prepare the company with SQL and log in again, because the
 * session holds what it read at login. Afterwards they compare the session with a fresh login, so
 * that the client's own sums cannot drift from the server's.
 */
#include "finance/accountancy_tax.h"
#include "finance/moneytransactions.h"
#include "tests/support/gametest.h"

using FinanceTexts = CoreTest;
using Accountancy = GameTest;

TEST_F(FinanceTexts, TimesChangeTheirUnitAtTheEdges)
{
    // Hours are cut off, so 86399 seconds are 23 hours, but days are rounded up, so one second
    // past a day makes 2 days.
    const std::pair<qint64, QString> untilTax[]{{-5, "Now"},         {3599, "Now"},     {3600, "1 hours"},
                                                {86399, "23 hours"}, {86400, "1 days"}, {86401, "2 days"}};
    for (const auto& [remaining, text] : untilTax)
        EXPECT_EQ(accountancy_tax::timeUntilTax(remaining), text);
    GLOBAL::server_time = 1'800'000'000;
    // 2678400 seconds are exactly 31 days, from where the text is empty.
    EXPECT_EQ(eachTransaction::getTimeAgo(GLOBAL::server_time - 2678399), "30 days");
    EXPECT_EQ(eachTransaction::getTimeAgo(GLOBAL::server_time - 2678400), "");
}

TEST_F(Accountancy, ALoanAndTheTaxShowInTheTransactionsAndTheChart)
{
    login();
    for (const char* statement :
         {"DELETE FROM ledger", "UPDATE buildings SET level = 2", "UPDATE players SET total_score = 100",
          "UPDATE companies SET money = 50000, trucks = 10"})
        world.sql(statement);
    relogin();
    openBuilding(BuildingType::Accountancy, 3);
    tap("days15");
    EXPECT_TRUE(text("loan_info").contains("15,000 EUR for a period of 15 days with an interest of 10%"));
    type("amount", "15001");
    EXPECT_TRUE(shown("overMoneyWarning"));
    // This amount must send nothing: the list of sent forms below holds the 10000 loan alone.
    type("amount", "1.5");
    tap("getLoan");
    type("amount", "10000");
    // 10,000 plus 10% is 11,000, and a fifteenth of that, 733.33, is rounded up to 734.
    EXPECT_EQ(text("loan_rate"), "Installment: 734 EUR/day");
    network.hold("getLoan");
    tap("getLoan");
    // The second tap comes while the first request is held, and must not borrow twice.
    tap("getLoan");
    network.release();
    settle();
    EXPECT_EQ(network.forms("getLoan"), (QList<Form>{{{"days", 15}, {"money", 10000}}}));
    tap("payOneRate");
    // 11,000 less the first instalment of 734.
    EXPECT_EQ(text("amount_to_pay"), "10,266");
    tap("payAllRates");
    EXPECT_EQ(text("amount"), "0");

    // 98 % of ten trucks and eighteen levels.
    tap("tab2");
    EXPECT_EQ(text("tax_amount"), "5,684 EUR");
    tap("postponeTax");
    EXPECT_EQ(text("next_tax"), "13 days");
    tap("payTax");
    // The loan cost 1000 in interest, and postponing raised the tax by 5%, from 5,684 to 5,968.
    EXPECT_EQ(User::company.money, 50000 - 1000 - 5968);

    tap("tab5");
    EXPECT_THAT(texts("eachTransaction#0"), testing::IsSupersetOf({"Weekly tax", "-5,968 EUR", "After\n43,032 EUR"}));
    // The newest row comes first: tax, remaining debt, first instalment, then the loan.
    EXPECT_EQ(text("eachTransaction#3/actual"), "+10,000 EUR");
    tap("tab4");
    EXPECT_THAT(texts("legend"), testing::IsSupersetOf({" Bank - 11,000 EUR", " Weekly tax - 5,968 EUR"}));
    expectAgreesWithFreshLogin();
}

TEST_F(Accountancy, TheLastInstalmentTakesOnlyWhatIsOwed)
{
    login();
    world.sql("UPDATE companies SET money = 1000, bank_loan = 40, bank_daily = 300");
    relogin();
    openBuilding(BuildingType::Accountancy, 3);
    // The daily rate is 300 but 40 is owed, so 1000 becomes 960 and a new loan is offered.
    tap("payOneRate");
    EXPECT_EQ(User::company.money, 960);
    EXPECT_EQ(User::company.bank_daily, 0);
    EXPECT_TRUE(shown("getLoan"));
    expectAgreesWithFreshLogin();
}
