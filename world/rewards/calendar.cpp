/*
 * Runs a December calendar whose doors each hold one gift. The player's clock decides which day it
 * is, the gift table is read by door number, and the opened doors are kept as a string of '0' and
 * '1' in the user's row. A claim checks the day, marks the door, charges for a missed day and then
 * hands the gift to give, whose result goes into the reply. Opening every door turns the last gift
 * into a special one.
 */
#include "world/core/module.h"
#include "world/core/rewards.h"

namespace world {
namespace {

/// Midnight before 1 December 2020, two hours east of Greenwich, and the last second at which the game offers it.
constexpr Int firstDayStarts = 1'606'773'600;
constexpr Int closes = 1'608'994'799;
constexpr Int doors = 25;
constexpr Int missedDayFee = 15;

// The reward name selects the branch in give, goes out in the reply and forms the key of the
// message, so all three depend on its spelling.
struct Gift {
    std::string_view reward;
    /// Money, KRZ, hours, experience or stars.
    Int amount = 0;
};

// The position is the door's number, so inserting or moving a line shifts the gifts behind it.
constexpr std::array<Gift, doors> gifts{{
    {"money", 5000},
    {"krz", 10},
    {"restoredrivers"},
    {"speedpremium", 24},
    {"fuel"},
    {"krz", 25},
    {"levelXP", 300},
    {"clocks"},
    {"jumpdistance"},
    {"money", 10'000},
    {"driverspremium", 24},
    {"truck", 1},
    {"restoredrivers"},
    {"tablepremium", 48},
    {"krz", 15},
    {"fuel"},
    {"money", 15'000},
    {"levelXP", 600},
    {"clocks"},
    {"speedpremium", 48},
    {"jumpdistance"},
    {"driverspremium", 48},
    {"krz", 30},
    {"truck", 2},
    {"money", 25'000},
}};

bool isOpen(Int now)
{
    return now >= firstDayStarts && now <= closes;
}

// Counts from 1: 36 hours after the start is day 2. The calendar closes during day 26, so the
// result can exceed the number of doors, and door 25 then counts as missed.
Int today(const Player& player)
{
    require(isOpen(player.now), "calendar_closed");
    return (player.now - firstDayStarts) / day + 1;
}

Json giveSpecial(Player& player, bool twoDrivers)
{
    Json value{{"truck", rewards::addTruck(player, 4)}, {"driver1", rewards::addDriver(player, 4)}};
    if (twoDrivers)
        value["driver2"] = rewards::addDriver(player, 4);
    rewards::restDrivers(player);
    rewards::moveTrucksForward(player);
    // Comes after the move, so that trucks on a route end up with full tanks whatever the move did
    // to them.
    player.db.run("UPDATE trucks SET fuel_left = tank WHERE company_id = ? AND route_destination > 0", player.id);
    player.addClocks(tables::mostClockPoints);
    return value;
}

Json giveExperience(Player& player, Int points)
{
    player.addExperience(points);
    // Read again after the points are added, so that the reply shows the new level and score.
    const User me = player.user();
    return {{"newExp",
             {{"current_score", me.current_score},
              {"level", me.level},
              {"next_level", me.next_level},
              {"total_score", me.total_score}}}};
}

/// Tells what the game takes as the gift's `value`.
Json give(Player& player, const Gift& gift)
{
    const auto [reward, amount] = gift;
    if (reward.starts_with("special"))
        return giveSpecial(player, reward == "special2");
    if (reward == "levelXP")
        return giveExperience(player, amount);
    if (reward == "truck")
        return rewards::addTruck(player, amount);
    if (reward == "driverspremium")
        return player.extendPremium(Premium::Drivers, amount * hour);
    if (reward == "speedpremium")
        return player.extendPremium(Premium::Speed, amount * hour);
    if (reward == "tablepremium")
        return player.extendPremium(Premium::Table, amount * hour);

    // These gifts have no result of their own to report, so the amount is returned, 0 where the
    // table gives none. The last branch takes every name not matched before, which includes
    // "fuel".
    if (reward == "money")
        player.earn(amount, Category::Other, "calendar_gift");
    else if (reward == "krz")
        player.earnKrz(amount);
    else if (reward == "restoredrivers")
        rewards::restDrivers(player);
    else if (reward == "clocks")
        player.addClocks(tables::mostClockPoints);
    else if (reward == "jumpdistance")
        rewards::moveTrucksForward(player);
    else
        rewards::refuelTrucks(player);
    return amount;
}

Reply decemberCalendar(Player& player, const Form&)
{
    const Int number = today(player);
    return success({{"day", number}, {"next_day", firstDayStarts + number * day}});
}

Reply claimDecemberCalendar(Player& player, const Form& form)
{
    const Int door = form.integer("day", 1, doors);
    const bool force = form.integer("force", 0, 1);
    require(door <= today(player), "door_not_due");

    User me = player.user();
    // Pads a shorter string with closed doors, so that the index below is in range and the
    // comparison with 25 open doors can match.
    me.december.resize(doors, '0');
    require(std::exchange(me.december[static_cast<size_t>(door - 1)], '1') != '1', "door_opened");
    // Saved before the gift is given, because this copy still holds the score and level from
    // before it.
    player.db.save(me);

    if (door < today(player)) {
        // The first request for a missed door just learns the fee; repeating it with `force` set
        // to 1 pays.
        if (!force)
            throw Refusal{{"door_missed", {{"krz", missedDayFee}}}, "5"};
        player.spendKrz(missedDayFee);
        player.count("missed_doors");
    }

    Gift gift = tables::at(gifts, door);
    // The door being claimed is already marked, so it counts here. Having paid for a missed door
    // leads to "special1" with one driver, otherwise it is "special2" with two. With any door
    // still closed, the gift from the table stays.
    if (door == doors && me.december == Text(doors, '1'))
        gift = {player.counter("missed_doors") > 0 ? "special1" : "special2"};
    return success({{"reward", gift.reward}, {"value", give(player, gift)}, {"december", me.december}},
                   {"gift_" + Text(gift.reward), {{"amount", gift.amount}}});
}

/// Every past door is open but yesterday's.
void seedDemo(Player& player)
{
    if (!isOpen(player.now))
        return;
    User me = player.user();
    // On day 10 this opens doors 1 to 8, leaving 9 as missed and 10 as due. On the first two days
    // it opens none.
    std::fill_n(me.december.begin(), std::max<Int>(today(player) - 2, 0), '1');
    player.db.save(me);
}

const Feature feature("rewards/calendar", [](Module& module) {
    module.serve(Server::Logistics, "custom/decemberCalendar.php", decemberCalendar);
    module.serve(Server::Logistics, "claimDecemberCalendar", claimDecemberCalendar);
    module.seedDemo(seedDemo);
});

} // namespace
} // namespace world
