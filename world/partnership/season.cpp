// The season with its milestones and rankings, and the wildcards.
#include "world/core/rewards.h"
#include "world/partnership/rules.h"

namespace world::partnership {
namespace {

struct Milestone {
    RECORD("milestones")
    FIELD(Int, points)
    /// The game knows a reward by one name in the list and by another once it is claimed.
    FIELD(Text, kind)
    FIELD(Text, reward)
    FIELD(Int, amount)
};

/// A wildcard's value from here on is a time, not a number of cards.
constexpr Int firstTime = 1000;

// Milestone 1 has the value 1 and milestone 3 the value 4. Members' claims are stored in these
// bits, so an id must not be given to another milestone while claims stand.
Int bitOf(const Milestone& milestone)
{
    return Int(1) << (milestone.id - 1);
}

// Gives '1' for claimed, '-' for not reached yet, 'n' for reached before the member joined and '0'
// for ready to claim. With a milestone at 1000 and a current score of 1500, someone who joined at
// 1200 gets 'n' and someone who joined at 800 gets '0'. The claimed bit is tested first, so it
// wins over the scores.
char claimState(const Milestone& milestone, const Partnership& part, const Member& member)
{
    if (member.claimed & bitOf(milestone))
        return '1';
    if (part.current_score < milestone.points)
        return '-';
    return member.joined_score >= milestone.points ? 'n' : '0';
}

// Fills the page's rows in place. The type is bound as a value and picks the column to sort by;
// one that is not listed falls back to the current score. The id comes last so that equal
// partnerships keep their order from one page to the next.
void rank(Player& player, PartnershipsRanked& page)
{
    page.rows = player.db.rows("SELECT id, name, level, current_score, next_level, seassons_score FROM partnerships "
                               "WHERE world_id = ? ORDER BY CASE ? WHEN 'part-level' THEN level "
                               "WHEN 'part-seassons' THEN seassons_score ELSE current_score END DESC, "
                               "level_score DESC, id LIMIT ? OFFSET ?",
                               player.world.id, page.type, page.limit, page.offset);
}

Reply getPartnershipMilestones(Player& player, const Form&)
{
    const Partnership part = ownPartnership(player);
    const Member member = membership(player);
    Json milestones = Json::object();
    Text claims;
    for (const Milestone& milestone : catalogue<Milestone>()) {
        milestones[std::to_string(milestone.id)] =
            std::to_string(milestone.points) + "|" + milestone.kind + "|" + std::to_string(milestone.amount);
        // One character for each milestone, in the order of the catalogue.
        claims += claimState(milestone, part, member);
    }
    PartnershipsRanked best{"part-current", 0, 50};
    rank(player, best);
    // The season's end is the next multiple of its length, the same rule by which passDays starts
    // a new one. The two must change together.
    return success({{"partnership", {{"current_score", part.current_score}}},
                    {"member", {{"claims", claims}}},
                    {"milestones", milestones},
                    {"session_ending", (player.now / seasonLength + 1) * seasonLength},
                    {"leaderboard", best.rows}});
}

// Goes by `reward`, not by the `kind` shown in the list. A name without a branch gives nothing,
// though the reply still carries it. Room is checked before a driver or truck is added.
Json give(Player& player, const Milestone& milestone)
{
    const Text& reward = milestone.reward;
    Json data{{"reward", reward}, {"value", milestone.amount}};
    if (reward == "money") {
        player.earn(milestone.amount, Category::Other, {"part_milestone_paid", {{"number", milestone.id}}});
    } else if (reward == "cards") {
        player.count(cardsCounter, milestone.amount);
    } else if (reward == "p_drivers" || reward == "p_table") {
        player.extendPremium(reward == "p_table" ? Premium::Table : Premium::Drivers, milestone.amount * hour);
    } else if (reward == "refill") {
        rewards::refuelTrucks(player);
    } else if (reward == "sleep") {
        rewards::restDrivers(player);
    } else if (reward == "forward") {
        rewards::moveTrucksForward(player, double(milestone.amount));
    } else if (reward == "driver") {
        requireRoomForDriver(player);
        data["driver"] = rewards::addDriver(player, milestone.amount);
    } else if (reward == "truck") {
        requireRoomForTruck(player);
        data["truck"] = rewards::addTruck(player, milestone.amount);
    }
    return data;
}

Reply claimMilestone(Player& player, const Form& form)
{
    const Milestone& milestone = required(findInCatalogue<Milestone>(form.integer("milestone")));
    Member member = membership(player);
    const char state = claimState(milestone, ownPartnership(player), member);
    // Each state has its own refusal, so past these three lines just '0' is left.
    require(state != '1', "part_claimed_already");
    require(state != '-', "part_milestone_ahead");
    require(state != 'n', "part_joined_too_late");
    // Claims belong to the member, not to the partnership, so each member can take the same
    // milestone once a season.
    member.claimed |= bitOf(milestone);
    player.db.save(member);
    return success(give(player, milestone));
}

Reply getWildcards(Player& player, const Form&)
{
    // The wildcard fields go out as stored, either a number of cards or a time.
    const Partnership part = ownPartnership(player);
    Json terms = Json::object();
    for (const Wildcard& wildcard : wildcards)
        terms.emplace(std::to_string(terms.size() + 1),
                      Json{{"reward", wildcard.reward}, {"time", wildcard.time}, {"cards", wildcard.cards}});
    return success({{"member", {{"cards", player.counter(cardsCounter)}}},
                    {"partnership", {{"wld1", part.wld1}, {"wld2", part.wld2}, {"wld3", part.wld3}}},
                    {"wildcards", terms}});
}

// The form counts from 1 and the array from 0, so wildcard 3 reads index 2. The reference points
// into the constant table and stays valid.
const Wildcard& chosenWildcard(const Form& form)
{
    return wildcards[size_t(form.integer("wildcard", 1, std::ssize(wildcards)) - 1)];
}

/// Refuses while the wildcard is active.
Int cardsIn(const Player& player, const Partnership& part, const Wildcard& wildcard)
{
    // Below firstTime the value is a number of cards. Above it, but before now, it is the end of a
    // wildcard that has run out, which counts as empty.
    const Int value = part.*wildcard.value;
    require(value < player.now, "part_wildcard_active");
    return value < firstTime ? value : 0;
}

Reply addCards(Player& player, const Form& form)
{
    Partnership part = ownPartnership(player);
    const Wildcard& wildcard = chosenWildcard(form);
    const Int inside = cardsIn(player, part, wildcard);
    require(inside < wildcard.cards, "part_wildcard_full");
    // Takes no more than are missing and no more than the player owns. With 16 of 25 inside and 14
    // owned, 9 move over and 5 stay.
    const Int cards = std::min(wildcard.cards - inside, player.counter(cardsCounter));
    require(cards > 0, "part_no_cards");
    player.count(cardsCounter, -cards);
    // After a wildcard has run out, this replaces its old end time with a card count again.
    part.*wildcard.value = inside + cards;
    player.db.save(part);
    return success({{"owncards", player.counter(cardsCounter)}, {"cards", inside + cards}});
}

Reply activeWildcard(Player& player, const Form& form)
{
    // Filling a wildcard is open to every member, but starting one needs the right 'w'.
    Partnership part = ownPartnership(player, 'w');
    const Wildcard& wildcard = chosenWildcard(form);
    require(cardsIn(player, part, wildcard) >= wildcard.cards, "part_wildcard_unfilled");
    // The end time takes the place of the card count, which is how the cards are used up. It has
    // to be set before the benefits are granted, since grantBenefits reads it.
    part.*wildcard.value = player.now + wildcard.time;
    player.db.save(part);
    grantBenefitsToAll(player.world, part);
    record(player.world, part, "members",
           {"part_log_wildcard", {{"user", player.account().username}, {"percent", wildcard.reward}}});
    return success({{"time", part.*wildcard.value}});
}

// Pays for one day, or ends all three discounts if the budget falls short; there is no partial
// payment. A fee of 360 ends them at a budget of 300, while a budget of exactly 360 pays and drops
// to 0. Donation and wildcards stay as they are. The caller saves the partnership.
void payForDiscounts(World& world, Partnership& part, Int midnight)
{
    const Int fee = discountFee(part);
    if (fee > part.money) {
        part.r_fuel = part.r_service = part.r_trucks = 0;
        grantBenefitsToAll(world, part);
        record(world, part, "discounts", "part_log_discounts_ended", midnight);
    } else if (fee > 0) {
        part.money -= fee;
        record(world, part, "discounts", {"part_log_discounts_paid", {{"money", fee}}}, midnight);
    }
}

void passDays(World& world)
{
    for (Partnership& part : world.db.all<Partnership>("world_id = ? AND next_day <= ?", world.id, world.now)) {
        // Each midnight passed is handled on its own, so a world that was idle for three days pays
        // or scores three times. The loop leaves next_day after now, which keeps a day from
        // counting twice.
        for (; part.next_day <= world.now; part.next_day += day) {
            // The reset comes before the day's points, so that those already count for the new
            // season. The level and seassons_score carry on.
            if (part.next_day % seasonLength == 0) {
                part.current_score = 0;
                // With joined_score at zero, members who came late last season can claim
                // everything reached in the new one.
                world.db.run("UPDATE partnership_members SET claimed = 0, joined_score = 0 WHERE part_id = ?", part.id);
            }
            // A sample's companies drive only on paper, and pay for their discounts themselves.
            if (part.sample)
                addPoints(part, Dice{part.id, part.next_day}.between(60, 140) * part.level);
            else
                payForDiscounts(world, part, part.next_day);
        }
        world.db.save(part);
    }
}

const Feature feature("partnership/season", [](Module& module) {
    module.serve(Server::Logistics, "getPartnershipMilestones", getPartnershipMilestones);
    module.serve(Server::Logistics, "claimMilestone", claimMilestone);
    module.serve(Server::Logistics, "getWildcards", getWildcards);
    module.serve(Server::Logistics, "addCards", addCards);
    module.serve(Server::Logistics, "activeWildcard", activeWildcard);
    module.on<PartnershipsRanked>(rank);
    module.catchUpWorld(passDays);
});

} // namespace
} // namespace world::partnership
