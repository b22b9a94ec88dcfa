// The partnerships that a new world comes with.
#include "world/partnership/rules.h"

namespace world::partnership {
namespace {

// One row of the catalogue. `members` includes the owner. Money, scores and contract counts are
// not listed, as seedPartnerships works them out from the level.
struct SamplePartnership {
    RECORD("sample_partnerships")
    FIELD(Text, name)
    FIELD(Int, members)
    FIELD(Int, level)
    FIELD(Int, open_request)
    FIELD(Int, r_fuel)
    FIELD(Int, r_service)
    FIELD(Int, r_trucks)
    FIELD(Int, r_donation)
    FIELD(Int, quit_limit)
    FIELD(Text, info)
};

// Gives a member a past. The owner was already enrolled by establish with all rights, so for the
// owner `rights` goes unused and just the second step applies.
void enrolVeteran(Player& player, const Partnership& part, const Text& rights, const Text& nickname, Int score)
{
    if (player.id != part.owner_company)
        enrol(player, part, rights, player.now - 30 * day);
    // This has to follow enrol, which sets joined_score to the current score. Zero makes the
    // player count as present from the start of the season, so that milestones already reached can
    // be claimed.
    player.db.run("UPDATE partnership_members SET nickname = ?, score_contribution = ?, joined_score = 0 "
                  "WHERE company_id = ?",
                  nickname, score, player.id);
}

// Creates a contract that began `age` before now. It is inserted first, so that award receives a
// stored contract.
Contract takeContract(World& world, Dice& dice, Partnership& part, Int level, Int from, Int age)
{
    Contract contract = world.db.insert(draftContract(world, dice, level, from, world.now - age));
    award(world, contract, part);
    return contract;
}

void seedPartnerships(World& world)
{
    const std::array<Text, 5> nicknames{"Chief", "Night shift", "Long hauler", "Early bird", ""};
    Dice dice{world.id};
    auto companies = world.samples();
    // The iterator runs on through all the plans, so each partnership takes the next companies in
    // line. The catalogue's members together must not exceed the sample companies.
    auto next = companies.begin();
    for (const SamplePartnership& plan : catalogue<SamplePartnership>()) {
        Partnership part = establish(*next, {.name = plan.name,
                                             .info = plan.info,
                                             .open_request = plan.open_request,
                                             .r_fuel = plan.r_fuel,
                                             .r_service = plan.r_service,
                                             .r_trucks = plan.r_trucks,
                                             .r_donation = plan.r_donation,
                                             .quit_limit = plan.quit_limit,
                                             .money = plan.level * dice.between(20'000, 60'000),
                                             .level = plan.level,
                                             .level_score = plan.level * dice.between(200, 1500),
                                             .current_score = plan.level * dice.between(900, 1300),
                                             .seassons_score = plan.level * plan.level * 1000,
                                             .won_contracts = plan.level * 4,
                                             .total_contracts = plan.level * 5,
                                             .sample = 1});
        // Read before the loop below, which moves `next` on from the owner to the next
        // partnership's first company.
        const Int home = next->homeCity();
        // The first round is the owner. Shares shrink down the list: a level 3 partnership has
        // 9000 season points, which gives 3000, 1800 and 1285.
        for (Int i = 0; i < plan.members; ++i)
            enrolVeteran(*next++, part, "c", tables::at(nicknames, i + 1), part.seassons_score / (2 * i + 3));
        // Levels stay between 1 and 5. Plan 1 starts its contract 44 hours ago and concludes it a
        // day later, 20 hours ago, so the end lies in the past.
        Contract past = takeContract(world, dice, part, 1 + plan.id % 5, home, (plan.id + 1) * 22 * hour);
        conclude(world, past, part, Fulfilled, past.start_date + day);
    }
}

/// It grants no discount, takes no donation and runs no wildcard, so that the demo pays and earns the listed prices.
void seedDemoPartnership(Player& demo)
{
    World& world = demo.world;
    Dice dice{world.id};
    Partnership part = establish(demo, {.name = "Open Road Alliance",
                                        .info = "Friendly hauliers who finish what they bid on.\nEverybody is welcome!",
                                        .open_request = 1,
                                        .quit_limit = 1,
                                        .money = 184'000,
                                        .level = 4,
                                        .level_score = 2600,
                                        .current_score = 4300,
                                        .seassons_score = 14'600,
                                        .wld1 = 10,
                                        .wld2 = 16});
    enrolVeteran(demo, part, allRights, "The boss", 5200);
    // The value is a set of bits, one for each milestone as in bitOf: 3 marks the first two as
    // claimed.
    demo.db.run("UPDATE partnership_members SET claimed = 3 WHERE company_id = ?", demo.id);
    // The first wildcard is already full with 10 cards. The second holds 16 of 25, so 9 of these
    // 14 fill it and 5 remain.
    demo.count(cardsCounter, 14);

    // The demo player is enrolled by now and so not among them. Eight are needed, four as members
    // and four as applicants, and `take` does not check for the end of the list.
    auto free = demo.db.all<User>("world_id = ? AND part_id = 0 ORDER BY id LIMIT 8", world.id);
    // The lambda keeps its own position between calls, so the two loops below never take the same
    // player twice.
    auto take = [&, next = free.begin()]() mutable { return world.player(next++->id); };
    for (const auto& [rights, nickname, score] : {std::tuple{"mwc", "Right hand", 6100},
                                                  {"wc", "Night shift", 1900},
                                                  {"c", "Ice runner", 950},
                                                  {"", "Rookie", 450}}) {
        Player member = take();
        enrolVeteran(member, part, rights, nickname, score);
    }
    // Two invitations from the partnership, then two requests from players.
    for (const bool invited : {true, true, false, false}) {
        Player applicant = take();
        apply(applicant, part, invited);
    }

    const auto near = world.citiesNear(demo.homeCity(), 4);
    Contract lost = takeContract(world, dice, part, 4, near[3].id, 12 * day);
    conclude(world, lost, part, Lost, lost.end_date);
    Contract won = takeContract(world, dice, part, 2, near[2].id, 3 * day);
    conclude(world, won, part, Fulfilled, world.now - 26 * hour);
    // The steps of takeContract are written out here because the remaining load has to change
    // before award stores the contract. Three fifths are left: of 1000, 600.
    Contract running = demo.db.insert(draftContract(world, dice, 3, near[1].id, world.now - 9 * hour));
    running.cantity_left = running.cantity * 3 / 5;
    award(world, running, part);
    record(world, part, "settings", {"part_log_settings", {{"user", demo.account().username}}},
           world.now - 40 * minute);
}

const Feature feature("partnership/samples", [](Module& module) {
    module.seedWorld(seedPartnerships);
    module.seedDemo(seedDemoPartnership);
});

} // namespace
} // namespace world::partnership
