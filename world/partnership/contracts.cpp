// Auctions, and the contracts that are won in them.
#include "world/core/haulage.h"
#include "world/partnership/rules.h"

#include <cmath>

namespace world::partnership {
namespace {

/// The sizes of the auctions that are kept open, in the order in which they end.
constexpr std::array<Int, 6> auctionSizes{1, 3, 5, 2, 4, 1};
// One entry for each size from 1 to 5. draftContract multiplies it by 60 for load type "v" and by
// 20 for others, so an entry of 15 stands for a quantity of 900 or 300.
constexpr std::array<Int, 5> loadsBySize{2, 6, 15, 30, 60};
// Paid by conclude for a fulfilled contract: size 4 brings 400 points.
constexpr Int pointsPerSize = 100;
/// What a contract's loads pay, against the usual price of the cargo.
constexpr double contractRate = 1.25;

// A cargo that is not in the catalogue ends the call with an error. Entries must therefore outlast
// the contracts that name them, finished ones included, since the history looks them up too.
const Cargo& cargoOf(const Contract& contract)
{
    return required(findInCatalogue<Cargo>(contract.cargo_id));
}

Text citiesOf(const World& world, const Contract& contract)
{
    return world.city(contract.from_id).name + " – " + world.city(contract.to_id).name;
}

// The stored fields come first, and update() then adds what is looked up from the catalogue and
// the map.
Json describeAll(const World& world, const std::vector<Contract>& contracts)
{
    Json list = Json::array();
    for (const Contract& contract : contracts) {
        const Cargo& cargo = cargoOf(contract);
        Json json = contract;
        json.update({{"cargo", cargo.name},
                     {"from_name", world.city(contract.from_id).name},
                     {"to_name", world.city(contract.to_id).name},
                     {"distance", world.distance(contract.from_id, contract.to_id)},
                     {"weight_pal", cargo.weight_pal},
                     {"weight_vol", cargo.weight_vol},
                     {"trailers", cargo.trailers},
                     {"load_type", cargo.load_type},
                     {"fragile", cargo.fragile},
                     {"danger", cargo.danger},
                     {"oversized", cargo.oversized}});
        list.push_back(json);
    }
    return list;
}

// At auction, start_date is the time when bidding ends, so the auction that ends soonest comes
// first. restock relies on this when there are two of the same size.
std::vector<Contract> openAuctions(const World& world)
{
    return world.db.all<Contract>("result = ? AND world_id = ? ORDER BY start_date", Int(AtAuction), world.id);
}

/// New auctions start around the home of whoever looks, so that there is always one within reach.
void restock(Player& player)
{
    World& world = player.world;
    auto open = openAuctions(world);
    Dice dice{world.id, world.now};
    const auto near = world.citiesNear(player.homeCity(), 12);
    const auto rivals = world.db.all<Partnership>("world_id = ? AND sample", world.id);
    Int start = world.now;
    // Each pass stands for one slot, and start moves on even when the slot is already filled. A
    // new auction is thus timed after the slots before it, rather than all new ones ending
    // together.
    for (const Int size : auctionSizes) {
        const bool first = start == world.now;
        // The first slot ends after 10 minutes and each later one 40 to 100 minutes after the one
        // before, adjusted by paced(). The floor of 90 keeps the ends apart and makes sure that
        // first is true in the first pass only.
        start += std::max<Int>(90, world.paced(first ? 10 * minute : dice.between(40, 100) * minute));
        if (const auto known = std::ranges::find(open, size, &Contract::level); known != open.end()) {
            // An open auction can fill one slot only. Size 1 is listed twice, and without this a
            // single small auction would count for both.
            open.erase(known);
            continue;
        }
        // The smallest contracts leave from the player's own city, the larger ones from one of the
        // cities near it.
        Contract contract = draftContract(world, dice, size, size == 1 ? player.homeCity() : dice.pick(near).id, start);
        // Larger auctions begin with a sample partnership as the last bidder, so they are awarded
        // even if no player bids. A small one without a bid is removed by keepDeadlines.
        if (size > 1 && !rivals.empty())
            contract.last_bidder = dice.pick(rivals).id;
        world.db.insert(contract);
    }
}

Reply getPartnershipContracts(Player& player, const Form& form)
{
    const Partnership part = ownPartnership(player);
    if (form.has("part_id")) {
        // The form may name only the player's own partnership; the id is checked, not used to
        // choose.
        require(form.integer("part_id") == part.id, "not_yours");
        // The comparison in ORDER BY yields 1 or 0, so contracts in progress come before finished
        // ones, and the newest come first within each group.
        const auto own = player.db.all<Contract>("part_won = ? ORDER BY result = ? DESC, start_date DESC LIMIT 50",
                                                 part.id, Int(InProgress));
        return success({{"contracts", describeAll(player.world, own)}});
    }
    // The auctions are read again after this, so the reply includes the new ones in order of their
    // end.
    restock(player);
    return success({{"time", player.now}, {"contracts", describeAll(player.world, openAuctions(player.world))}});
}

Reply bidAuction(Player& player, const Form& form)
{
    const Partnership part = ownPartnership(player, 'c');
    Contract contract = required(player.db.first<Contract>("id = ? AND world_id = ? AND result = ?",
                                                           form.integer("contract"), part.world_id, Int(AtAuction)),
                                 "part_auction_over");
    // A bid has no amount: the last bidder when the auction ends wins. Bidding again makes sense
    // only after somebody else has taken the lead.
    require(contract.last_bidder != part.id, "part_bid_already");
    contract.last_bidder = part.id;
    player.db.save(contract);
    record(player.world, part, "contracts",
           {"part_log_bid", {{"user", player.account().username}, {"cities", citiesOf(player.world, contract)}}});
    return success();
}

Reply getPartnershipContractsHistory(Player& player, const Form&)
{
    Json auctions = Json::array();
    // Covers the whole world, and contracts in progress as well as finished ones, since only those
    // still at auction are left out.
    for (const Contract& contract : player.db.all<Contract>(
             "world_id = ? AND result <> ? ORDER BY start_date DESC LIMIT 50", player.world.id, Int(AtAuction)))
        auctions.push_back({{"id", contract.id},
                            {"part_id", contract.part_won},
                            {"part_name", contract.part_name},
                            {"cargo", cargoOf(contract).name},
                            {"cities", citiesOf(player.world, contract)},
                            {"time", contract.start_date}});
    return success({{"auctions", auctions}});
}

// Auctions are settled before deadlines. After a long gap, a contract can be awarded by the first
// loop and already be past its end; the second query then finds it in the same run.
void keepDeadlines(World& world)
{
    for (Contract& contract : world.db.all<Contract>("result = ? AND world_id = ? AND start_date <= ?", Int(AtAuction),
                                                     world.id, world.now)) {
        auto part = world.db.find<Partnership>(contract.last_bidder);
        // Nobody bid, or the last bidder's partnership no longer exists. Either way there is no
        // one to award the contract to.
        if (!part) {
            world.db.remove(contract);
            continue;
        }
        award(world, contract, *part);
        for (Player& member : membersOf(world, *part))
            if (!member.account().sample)
                member.notify({"part_log_awarded", {{"cities", citiesOf(world, contract)}}}, contract.start_date);
    }
    for (Contract& contract :
         world.db.all<Contract>("result = ? AND world_id = ? AND end_date < ?", Int(InProgress), world.id, world.now)) {
        // Loaded anew for each contract, because conclude saves the whole record. Two contracts of
        // one partnership ending in the same run would otherwise overwrite each other's money.
        Partnership part = world.db.get<Partnership>(contract.part_won);
        // The sample companies always get their own contracts done.
        conclude(world, contract, part, part.sample ? Fulfilled : Lost, contract.end_date);
    }
}

// Finds the contract by the job on the truck and not by the player's present partnership. The
// result is empty for ordinary loads, and also once the contract has been concluded while the
// truck was on the road.
std::optional<Contract> contractOf(const Player& player, const Truck& truck)
{
    return player.db.first<Contract>("result = ? AND part_won = ? AND transport_id = ?", Int(InProgress),
                                     truck.transport_part_id, truck.transport_id);
}

void logLoad(Player& player, CargoLoaded& event)
{
    if (const auto contract = contractOf(player, event.truck))
        record(
            player.world, player.db.get<Partnership>(contract->part_won), "loads",
            {"part_log_loaded", {{"user", player.account().username}, {"cities", citiesOf(player.world, *contract)}}});
}

/// Every delivery of a member earns points and pays the donation.
void creditMember(Player& player, const CargoDelivered& event)
{
    // The donation is worked back from the revenue: at 10 percent, a revenue of 900 gives 900 * 10
    // / 90 = 100, which is a tenth of the full 1000.
    auto part = player.db.find<Partnership>(player.user().part_id);
    if (!part)
        return;
    // Loads of the partnership's own contracts count double: an experience of 50 gives 100 points.
    const Int points = event.experience * (event.truck.transport_part_id == part->id ? 2 : 1);
    addPoints(*part, points);
    // The revenue is what was left after the donation.
    part->money += event.revenue * part->r_donation / (100 - part->r_donation);
    player.db.save(*part);
    player.db.run("UPDATE partnership_members SET score_contribution = score_contribution + ? WHERE company_id = ?",
                  points, player.id);
}

void countDelivery(Player& player, CargoDelivered& event)
{
    // Has to run before the partnership is loaded below. It saves points and money, and conclude
    // would write an older copy over them.
    creditMember(player, event);
    auto contract = contractOf(player, event.truck);
    if (!contract)
        return;
    Partnership part = player.db.get<Partnership>(contract->part_won);
    record(player.world, part, "unloads",
           {"part_log_unloaded", {{"user", player.account().username}, {"cities", citiesOf(player.world, *contract)}}});
    // Rounded up, as the job's stock was when the truck was loaded.
    contract->cantity_left -= std::min(contract->cantity_left, Int(std::ceil(event.truck.transport_cantity)));
    // With 10 left and 12.4 on the truck, min(10, 13) is taken off. The rest can't fall below 0,
    // so the test for exactly 0 catches the last delivery.
    player.db.save(*contract);
    if (contract->cantity_left == 0)
        conclude(player.world, *contract, part, Fulfilled, player.now);
}

// keepDeadlines works on a world as a whole, while the two event handlers run for the player whose
// truck was loaded or unloaded.
const Feature feature("partnership/contracts", [](Module& module) {
    module.table<Contract>({"result"});
    module.serve(Server::Logistics, "getPartnershipContracts/", getPartnershipContracts);
    module.serve(Server::Logistics, "bidAuction", bidAuction);
    module.serve(Server::Logistics, "getPartnershipContractsHistory/", getPartnershipContractsHistory);
    module.catchUpWorld(keepDeadlines);
    module.on<CargoLoaded>(logLoad);
    module.on<CargoDelivered>(countDelivery);
});

} // namespace

// Only builds the contract. The caller inserts it, and can set a first bidder before that.
Contract draftContract(const World& world, Dice& dice, Int level, Int from, Int start)
{
    // A small contract suits the beginners' trailer and needs no licence.
    const auto suits = [level](const Cargo& cargo) {
        return cargo.load_type != "c" && (level > 1 || (cargo.trailers.find('1') != Text::npos && !cargo.fragile &&
                                                        !cargo.danger && !cargo.oversized));
    };
    // The catalogue needs at least one cargo that passes for each size, including the strict test
    // for size 1, as there is no fallback for an empty list.
    std::vector<const Cargo*> cargos;
    for (const Cargo& cargo : catalogue<Cargo>())
        if (suits(cargo))
            cargos.push_back(&cargo);
    const Cargo& cargo = *dice.pick(cargos);
    // The choice widens with the size: 3 cities are asked for at size 1, and 15 at size 5.
    const Int to = dice.pick(world.citiesNear(from, size_t(3 * level))).id;
    const Int quantity = tables::at(loadsBySize, level) * (cargo.load_type == "v" ? 60 : 20);
    // A quantity of 300 over a distance of 500 at a price of 2 gives 300000 / 10000 = 30, then (30
    // + 20) * 100 = 5000, with a penalty of 2500. The added 20 means at least 2000 for the
    // shortest trip, and results are multiples of 100. The loads are paid separately, through the
    // job.
    const Int earnings = (std::llround(double(quantity * world.distance(from, to)) * cargo.price / 1e4) + 20) * 100;
    return {.world_id = world.id,
            .cargo_id = cargo.id,
            .from_id = from,
            .to_id = to,
            .level = level,
            .cantity = quantity,
            .cantity_left = quantity,
            .earnings = earnings,
            .penalty = earnings / 2,
            .start_date = start,
            .end_date = start + (level + 1) * day};
}

void award(World& world, Contract& contract, Partnership& part)
{
    const Cargo& cargo = cargoOf(contract);
    Job job = jobOf(world, cargo, contract.from_id, world.city(contract.to_id));
    job.price = cargo.price * contractRate;
    job.cantity = contract.cantity_left;
    job.total_cantity = contract.cantity;
    job.expire = contract.end_date;
    job.part_id = part.id;
    // The job is inserted first because the contract needs its id: contractOf uses it to match
    // trucks to contracts.
    contract.transport_id = world.db.insert(job).id;
    contract.last_bidder = contract.part_won = part.id;
    contract.part_name = part.name;
    contract.result = InProgress;
    world.db.save(contract);
    // Counts contracts when they are awarded, whereas won_contracts grows only on fulfilment. The
    // total therefore includes those in progress and those lost.
    ++part.total_contracts;
    world.db.save(part);
    record(world, part, "contracts", {"part_log_awarded", {{"cities", citiesOf(world, contract)}}},
           contract.start_date);
}

void conclude(World& world, Contract& contract, Partnership& part, Result result, Int at)
{
    const bool fulfilled = result == Fulfilled;
    // A penalty takes no more than the budget holds: with 1800 left, a penalty of 2500 costs 1800.
    // The log shows the sum that was really moved.
    const Int money = fulfilled ? contract.earnings : std::min(contract.penalty, part.money);
    part.money += fulfilled ? money : -money;
    if (fulfilled) {
        ++part.won_contracts;
        addPoints(part, contract.level * pointsPerSize);
    }
    contract.result = result;
    world.db.save(contract);
    world.db.save(part);
    // Takes the job off the board, so that no more of it can be loaded. Trucks already under way
    // no longer find a contract, but creditMember still doubles their points, as it looks only at
    // the partnership on the truck.
    world.db.removeWhere(Job::table, "id", contract.transport_id);
    record(world, part, "contracts",
           {fulfilled ? "part_log_fulfilled" : "part_log_failed",
            {{"cities", citiesOf(world, contract)}, {"money", money}}},
           at);
}

} // namespace world::partnership
