#pragma once

#include "world/core/dice.h"
#include "world/core/module.h"
#include "world/partnership/records.h"

namespace world::partnership {

constexpr const char* allRights = "smwc";
constexpr Int seasonLength = 20 * day;
/// The player's counter of wildcard cards, which stay with the player from one partnership to the next.
constexpr const char* cardsCounter = "wildcard_cards";
/// Above zero once the sample partnerships have invited a player who has none.
constexpr const char* courtedCounter = "partnership_courted";

struct Wildcard {
    Int Partnership::*value;
    /// More experience, in percent.
    Int reward;
    Int time;
    Int cards;
};
constexpr std::array<Wildcard, 3> wildcards{{{&Partnership::wld1, 10, 6 * hour, 10},
                                             {&Partnership::wld2, 25, 12 * hour, 25},
                                             {&Partnership::wld3, 50, 24 * hour, 50}}};

/// The player's partnership; refuses without one, and without the right of that letter.
Partnership ownPartnership(const Player& player, char right = 0);
/// The partnership of this world that the field `part_id` names.
Partnership chosenPartnership(const Player& player, const Form& form);
Member membership(const Player& player);
std::vector<Player> membersOf(World& world, const Partnership& part);
/// It follows the level of the owner's building.
Int membersLimit(World& world, const Partnership& part);
bool hasRoom(World& world, const Partnership& part);
/// The name without blanks around it; refuses one that is unfit, or taken by any partnership but `ownId`.
Text checkedName(const World& world, const Text& typed, Int ownId = 0);

/// Stores a new partnership with its owner as the only member.
Partnership establish(Player& owner, Partnership part);
/// Makes the player a member, checking nothing.
void enrol(Player& player, const Partnership& part, const Text& rights, Int at);
void withdraw(Player& player);
void disband(World& world, const Partnership& part);
void apply(Player& player, const Partnership& part, bool invited, Int answerAt = 0);

/// Gives a member the discounts, the donation and the wildcards as they stand now.
void grantBenefits(Player& member, const Partnership& part);
void grantBenefitsToAll(World& world, const Partnership& part);
/// What the discounts cost the budget for a day.
Int discountFee(const Partnership& part);
/// The caller saves the partnership.
void addPoints(Partnership& part, Int points);
void record(World& world, const Partnership& part, const char* type, const Message& message,
            std::optional<Int> at = {});

/// A contract of this size from a city to one near it, not yet stored.
Contract draftContract(const World& world, Dice& dice, Int level, Int from, Int start);
/// Stores the contract as the partnership's and puts its job on the board.
void award(World& world, Contract& contract, Partnership& part);
void conclude(World& world, Contract& contract, Partnership& part, Result result, Int at);

/// The partnership as its profile and its settings show it.
Json describe(World& world, const Partnership& part);
/// A player as the lists of members, invitations and requests show one.
Json describe(const Player& player, const Partnership& part);
Json describeMembers(World& world, const Partnership& part);

} // namespace world::partnership
