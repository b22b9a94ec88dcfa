/*
 * Plays the life of a partnership through several accounts: joining and leaving, rights,
 * discounts, auctions and milestones. Anna founds it, Ben joins it, and details() looks at it
 * through Cleo, who starts outside. Deliveries and the closing of a company are raised as events,
 * without driving a truck. Daily costs, auctions and seasons follow the clock, so the order of
 * requests and time steps matters.
 */
#include "world/core/events.h"
#include "world/tests/world_test.h"

namespace world {
namespace {

/// Anna owns a partnership in which Ben is a member without rights; Cleo is in none.
class Partnerships : public WorldTest {
protected:
    // The member initialisers have already founded the partnership when this body runs, and Ben
    // needs the invitation before he can accept it.
    Partnerships()
    {
        anna.ask("inviteNewPartnershipMember", {{"user", "ben"}});
        ben.ask("acceptPartnershipInvitation", {{"part_id", part}});
    }

    Client withBuilding(const Text& name)
    {
        Client player = newcomer(name);
        db.run("UPDATE buildings SET level = 1 WHERE company_id = ? AND building_type = 7", player.id);
        db.run("UPDATE companies SET money = 150000 WHERE id = ?", player.id);
        return player;
    }

    static Posted settings(Posted changed = {})
    {
        const Posted rest{{"name", "Roadies"}, {"open_request", 1}, {"info", ""},      {"r_fuel", 0},
                          {"r_service", 0},    {"r_trucks", 0},     {"r_donation", 0}, {"quit_limit", 0}};
        // The defaults come after the changed fields, so a name can appear twice. The tests count
        // on the first one being used, as with r_fuel 50 ahead of r_fuel 0.
        changed.insert(changed.end(), rest.begin(), rest.end());
        return changed;
    }

    Json details() { return cleo.ask("getPartnershipDetails", {{"part_id", part}})["partnership"]; }

    Client anna = withBuilding("anna"), ben = withBuilding("ben"), cleo = withBuilding("cleo");
    // Founding uses anna, so this member has to be declared after her.
    const Int part = anna.ask("createNewPartnership", {{"part_name", "Roadies"}})["partnership"]["id"];
};

TEST_F(Partnerships, RefusalsChangeNothing)
{
    struct Case {
        // Only a reference is held, so the client has to outlive the list of cases; a temporary
        // would not.
        const Client& who;
        const char* operation;
        Posted fields;
        const char* key;
    };
    const Client dora = newcomer("dora");
    const Json before = details();
    // Names are compared without regard to case and outer spaces, so " roadies " meets the
    // existing Roadies.
    const std::vector<Case> cases{
        {dora, "createNewPartnership", {{"part_name", "Others"}}, "building_needed"},
        {ben, "createNewPartnership", {{"part_name", "Others"}}, "part_member_already"},
        {cleo, "createNewPartnership", {{"part_name", " roadies "}}, "part_name_taken"},
        {cleo, "createNewPartnership", {{"part_name", "a|b"}}, "part_bad_name"},
        {cleo, "acceptPartnershipInvitation", {{"part_id", part}}, "part_application_gone"},
        {cleo, "requestPartnership", {{"part_id", 1}}, "part_closed"},
        {cleo, "getPartnershipMembers", {}, "part_none"},
        {anna, "acceptPartnershipRequest", {{"user_id", cleo.userId}}, "part_application_gone"},
        {anna, "inviteNewPartnershipMember", {{"user", "demo"}}, "part_player_taken"},
        {anna, "firePartnershipMember", {{"user_id", demo().userId}}, "part_not_a_member"},
        {anna, "leaveThePartnership", {}, "part_owner_stays"},
        {anna, "changePartnershipSettings", settings({{"r_fuel", 25}}), "bad_field"},
        {anna, "getPartnershipContracts/", {{"part_id", 1}}, "not_yours"},
        {anna, "bidAuction", {{"contract", 1}}, "part_auction_over"},
        {anna, "claimMilestone", {{"milestone", 1}}, "part_milestone_ahead"},
        {anna, "addCards", {{"wildcard", 1}}, "part_no_cards"},
        {anna, "addCards", {{"wildcard", 4}}, "bad_field"},
        {anna, "activeWildcard", {{"wildcard", 1}}, "part_wildcard_unfilled"},
        {ben, "inviteNewPartnershipMember", {{"user", "cleo"}}, "part_no_right"},
        {ben, "changePartnershipSettings", settings(), "part_no_right"},
        {ben, "deleteThePartnership", {}, "part_no_right"},
        {ben, "bidAuction", {{"contract", 1}}, "part_no_right"},
        {ben, "activeWildcard", {{"wildcard", 1}}, "part_no_right"}};
    for (const Case& test : cases)
        EXPECT_TRUE(test.who.post(test.operation, test.fields).refused(test.key)) << test.operation;
    EXPECT_EQ(details(), before);
    // Cleo's refused attempts to found a partnership have cost her nothing.
    EXPECT_EQ(cleo.company().money, 150000);
}

TEST_F(Partnerships, ProtectTheOwnerAndKeepTheirLimits)
{
    const auto rights = [](const Client& member, const char* letters) {
        return Posted{{"user_id", member.userId}, {"nickname", ""}, {"permissions", letters}};
    };
    // The letters are stored sorted and without repeats, so wmm becomes mw. Even with them Ben can
    // neither change nor dismiss the owner.
    anna.ask("changePartnershipMemberSettings", rights(ben, "wmm"));
    EXPECT_EQ(ben.user().part_perms, "mw");
    EXPECT_TRUE(ben.post("changePartnershipMemberSettings", rights(anna, "")).refused("part_owner_protected"));
    EXPECT_TRUE(ben.post("firePartnershipMember", rights(anna, "")).refused("part_owner_protected"));

    anna.ask("inviteNewPartnershipMember", {{"user", "cleo"}});
    withBuilding("dora").ask("requestPartnership", {{"part_id", part}});
    const Json asking = anna.ask("getPartnershipRequests")["members"];
    ASSERT_EQ(asking.size(), 3);
    // The three applicants take the last free places, so Cleo is turned away although she was
    // invited.
    for (const Json& applicant : asking)
        anna.ask("acceptPartnershipRequest", {{"user_id", applicant["user_id"].get<Int>()}});
    EXPECT_TRUE(cleo.post("acceptPartnershipInvitation", {{"part_id", part}}).refused("part_full"));

    anna.ask("changePartnershipSettings", settings({{"quit_limit", 2}}));
    // Ben joined at the start, so a limit of 2 days still holds him one second before they are
    // over and lets him go exactly at their end.
    now += 2 * day - 1;
    EXPECT_TRUE(ben.post("leaveThePartnership").refused("part_stay_longer"));
    now += 1;
    ben.ask("leaveThePartnership");
    // The refusal for lack of room has not used up the invitation, which works once Ben's place is
    // free.
    cleo.ask("acceptPartnershipInvitation", {{"part_id", part}});

    // The partnership outlives its owner's company and passes to dora, who was taken in before
    // Cleo.
    anna.raise(CompanyClosing{});
    EXPECT_EQ(details()["owner_name"], "dora");
}

TEST_F(Partnerships, DiscountsLastWhileTheBudgetPaysForThem)
{
    anna.ask("changePartnershipSettings", settings({{"r_fuel", 50}, {"r_trucks", 15}, {"r_donation", 10}}));
    // The first day of the discounts is paid at once and costs 2500.
    EXPECT_EQ(details()["money"], 10000 - 2500);
    EXPECT_DOUBLE_EQ(ben.factor(Effect::FuelPrice), 0.5);
    EXPECT_DOUBLE_EQ(ben.factor(Effect::Revenue), 0.9);
    Truck truck;
    // 2250 is what remains of 2500 after the donation of 10 %. The other 250 go to the budget:
    // 7500 + 250 = 7750.
    ben.raise(CargoDelivered{truck, 2250, 30});
    EXPECT_EQ(details()["money"], 7750);

    now += 4 * day;
    // Three more days are paid, 7750 - 3 * 2500 = 250. The fourth is beyond the budget, so the
    // factor returns to 1.
    EXPECT_EQ(details()["money"], 250);
    EXPECT_EQ(ben.factor(Effect::FuelPrice, now), 1);
}

TEST_F(Partnerships, TheLastBidderWinsAndPaysForFailing)
{
    const Client rival = demo();
    const Json auction = anna.ask("getPartnershipContracts/")["contracts"][0];
    const Posted bid{{"contract", auction["id"].get<Int>()}};
    rival.ask("bidAuction", bid);
    anna.ask("bidAuction", bid);
    // Bidding closes at the very second of start_date, and Anna's bid was the last before it.
    now = auction["start_date"];
    EXPECT_TRUE(rival.post("bidAuction", bid).refused("part_auction_over"));
    EXPECT_EQ(anna.ask("getPartnershipContractsHistory/")["auctions"][0]["part_name"], "Roadies");
    // The contract won becomes a job reserved for the partnership, with the full quantity.
    EXPECT_EQ(db.integer("SELECT cantity FROM jobs WHERE part_id = ?", part), auction["cantity"]);

    // One second past the end nothing has been delivered: the result is -1, the penalty leaves the
    // budget and the job is gone.
    now = auction["end_date"].get<Int>() + 1;
    EXPECT_EQ(anna.ask("getPartnershipContracts/", {{"part_id", part}})["contracts"][0]["result"], -1);
    EXPECT_EQ(details()["money"], 10000 - auction["penalty"].get<Int>());
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM jobs WHERE part_id = ?", part), 0);
}

TEST_F(Partnerships, MilestonesAreClaimedOnceASeasonByThoseWhoWereThere)
{
    const auto claims = [](const Client& member) {
        return member.ask("getPartnershipMilestones")["member"]["claims"].get<Text>().substr(0, 3);
    };
    Truck truck;
    // This delivery reaches milestone 1 before Cleo joins. The next one lifts the score to 400 and
    // reaches milestone 2 with her present.
    ben.raise(CargoDelivered{truck, 0, 100});
    anna.ask("inviteNewPartnershipMember", {{"user", "cleo"}});
    cleo.ask("acceptPartnershipInvitation", {{"part_id", part}});
    ben.raise(CargoDelivered{truck, 0, 300});
    cleo.ask("claimMilestone", {{"milestone", 2}});
    EXPECT_TRUE(cleo.post("claimMilestone", {{"milestone", 2}}).refused("part_claimed_already"));
    EXPECT_TRUE(cleo.post("claimMilestone", {{"milestone", 1}}).refused("part_joined_too_late"));
    EXPECT_EQ(cleo.company().money, 155000);
    // The mark n stands for a milestone reached before she joined, 1 for one claimed, 0 for one
    // still to be claimed and - for one not reached.
    EXPECT_EQ(claims(cleo), "n1-");
    EXPECT_EQ(claims(anna), "00-");

    // The new season clears the marks, while the 400 points stay in seassons_score.
    now = cleo.ask("getPartnershipMilestones")["session_ending"];
    EXPECT_EQ(claims(cleo), "---");
    EXPECT_EQ(details()["seassons_score"], 400);
}

TEST_F(Partnerships, SamplesAnswerAfterAWhile)
{
    const Text sample = anna.world.samples().back().account().username;
    anna.ask("inviteNewPartnershipMember", {{"user", sample}});
    cleo.ask("requestPartnership", {{"part_id", 2}});
    // Within 20 s the invited sample has joined as the third member, and the other partnership has
    // let Cleo in.
    now += 20;
    EXPECT_EQ(details()["members"], 3);
    EXPECT_EQ(cleo.ask("getPartnershipStatus")["you"]["part_name"], "Northern Lights");
}

} // namespace
} // namespace world
