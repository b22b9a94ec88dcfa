/*
 * Checks the texts that the partnership rows compute from plain values: auctions, contracts, the
 * season's end and wildcards. No screen or network takes part; the functions get a record and
 * sometimes a time, and their result is compared. Some also read shared state such as
 * `GLOBAL::server_time`, `ENV::metric` or the player's permissions, which has to be set before the
 * call.
 */
#include "partnership/contracts/eachauction.h"
#include "partnership/season/partnership_seasson.h"
#include "partnership/season/partnership_wildcards.h"
#include "tests/support/coretest.h"

namespace {

using PartnershipRules = CoreTest;
constexpr qint64 now = 1772446200;

TEST_F(PartnershipRules, OnlyTheLastTwoMinutesOfAnAuctionTick)
{
    // Five seconds ahead of the `now` passed in, to show which clock is used: 121 still reads "2m"
    // by the passed time, while 120 reads 120 - 5 = "115s". A start already past stops at "0s".
    GLOBAL::server_time = now + 5;
    for (const auto& [wait, text] : {std::pair{3601, "1h 0m"}, {3600, "60m"}, {121, "2m"}, {120, "115s"}, {-9, "0s"}})
        EXPECT_EQ(eachAuction::updateUI({.start_date = now + wait}, now).open_in, QString("Opens in: ") + text);
}

TEST_F(PartnershipRules, ContractsShowTheirQuantityAndTheShareLeft)
{
    const auto row = [](const char* type, float quantity) {
        return eachAuction::ownUpdateUI({.cantity = quantity, .load_type = type, .result = 1, .cantity_left = "10"});
    };
    // 10 left of 40 is 25%; a quantity of 0 must give 0% instead of a division by zero.
    EXPECT_EQ(row("t", 40).in_progress_text, "In progress...\n25.00%");
    EXPECT_EQ(row("t", 0).in_progress_text, "In progress...\n0.00%");
    EXPECT_EQ(row("t", 20).quantity, "20T");
    EXPECT_EQ(row("c", 20).quantity, "");
    ENV::metric = false;
    // 20 times 2,205 for weight, and below 30 times 35.3 for volume.
    EXPECT_EQ(row("t", 20).quantity, "44,100");
    EXPECT_EQ(row("v", 30).quantity, "1,059 " + labels::vUnit);
}

TEST_F(PartnershipRules, TheSeasonsEndIsToldInDaysOrHours)
{
    // The limits belong to the smaller unit: exactly 172,800 seconds is "A day", one second more
    // "2 days".
    for (const auto& [left, text] : {std::pair{172801, "2 days"},
                                     {172800, "A day"},
                                     {86400, "24 hours"},
                                     {3601, "1 hours"},
                                     {3600, "A hour"},
                                     {-5, "A hour"}})
        EXPECT_EQ(partnership_seasson::endingText(left), QString("The seasson is ending after ") + text);
}

TEST_F(PartnershipRules, AWildcardsValueIsCardsOrATime)
{
    struct Case {
        qint64 value;
        int price, own;
        const char *rights, *cards, *add, *time;
        bool activates = false;
    };
    GLOBAL::server_time = now;
    // A small value counts cards, a large one is a time. The button offers what is missing, but no
    // more than the player owns: 10 missing with 3 owned gives "3". A time still ahead counts down
    // and offers nothing, and a full set activates only with the "w" permission.
    for (const Case& test : {Case{999, 1000, 30, "", "999 / 1000", "1", ""},
                             {1000, 10, 3, "", "0 / 10", "3", ""},
                             {now - 1, 10, 30, "w", "0 / 10", "10", ""},
                             {now + 1, 10, 30, "w", "0 / 10", "", "00:00:01"},
                             {10, 10, 30, "smc", "10 / 10", "", ""},
                             {10, 10, 30, "w", "10 / 10", "", "", true}}) {
        SCOPED_TRACE(test.value);
        User::me.part_perms = test.rights;
        const auto row = eachWildcard::updateUI({1, test.value, 15, 5400, test.price}, test.own);
        EXPECT_EQ(row.gainText, "15% - 1H");
        EXPECT_EQ(row.cardsText, test.cards);
        EXPECT_EQ(row.priceText, test.add);
        EXPECT_EQ(row.timeWaitingText, test.time);
        EXPECT_EQ(row.canActivate, test.activates);
    }
}

} // namespace
