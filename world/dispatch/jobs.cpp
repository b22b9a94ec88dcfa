// The cities' job boards, and loading and unloading.
#include "world/core/secrets.h"
#include "world/dispatch/rules.h"

#include <cmath>

namespace world::dispatch {
namespace {

// A floor rather than a cap: restock() tops a city up to this number, but a job added for an
// unserved kind of trailer can take the board past it.
constexpr size_t jobsPerCity = 14;

/// The cargos that anybody may carry on this kind of trailer.
std::vector<Cargo> plainCargos(Int trailerType)
{
    std::vector<Cargo> cargos;
    for (const Cargo& cargo : catalogue<Cargo>())
        if (fits(cargo.trailers, trailerType) && needsNoLicence(cargo))
            cargos.push_back(cargo);
    return cargos;
}

/// Replaces the open jobs that have run out. Every kind of trailer always finds a short one that needs no licence.
void restock(World& world, Int city)
{
    // Only jobs with part_id 0 are cleared. A job whose expire equals the present moment stays,
    // which matches the expire >= ? in offers().
    world.db.run("DELETE FROM jobs WHERE world_id = ? AND from_id = ? AND part_id = 0 AND (cantity <= 0 OR expire < ?)",
                 world.id, city, world.now);
    auto jobs = world.db.all<Job>("world_id = ? AND from_id = ? AND part_id = 0", world.id, city);
    // The highest job id is part of the seed, so the draws differ once a job has been added, even
    // if the world's clock has not moved.
    Dice dice{world.id, city, world.now, world.db.integer("SELECT MAX(id) FROM jobs")};
    const auto near = world.citiesNear(city, 30);
    // Draws the destination from the first `choices` entries of near and stores the job at once.
    // With 1 the index can only be 0; with 8 it lies between 0 and 7. The new job also joins the
    // local list, so both loops below see it.
    const auto offer = [&](const Cargo& cargo, Int choices) {
        jobs.push_back(
            world.db.insert(makeJob(world, cargo, city, near.at(size_t(dice.between(0, choices - 1))), dice)));
    };

    // This pass has to come before the filling loop, which draws from the whole catalogue and
    // guarantees nothing about trailers or licences. One job can serve several kinds, because jobs
    // added for an earlier kind count for the later ones.
    for (const TrailerKind& kind : catalogue<TrailerKind>()) {
        const auto serves = [&](const Job& job) { return fits(job.trailers, kind.type) && needsNoLicence(job); };
        if (std::ranges::any_of(jobs, serves))
            continue;
        // The first kind is the beginners' trailer, whose first delivery should not take long.
        if (const auto cargos = plainCargos(kind.type); !cargos.empty())
            offer(dice.pick(cargos), kind.type == 1 ? 1 : 8);
    }
    while (jobs.size() < jobsPerCity)
        offer(dice.pick(catalogue<Cargo>()), std::ssize(near));
}

/// The jobs of a city that the player may take.
std::vector<Job> offers(const Player& player, Int city)
{
    // Quantity and expiry are tested here again because restock() clears only jobs with part_id 0,
    // so finished jobs with another part_id may still be stored. A user whose own part_id is 0
    // gets just the open jobs.
    return player.db.all<Job>("world_id = ? AND from_id = ? AND part_id IN (0, ?) AND cantity > 0 AND expire >= ?",
                              player.world.id, city, player.user().part_id, player.now);
}

// Restocking happens here, before the list is read. loadTruck() does not restock, so it can only
// take a job that is already on the board.
Reply getTransports(Player& player, const Form& form)
{
    const Int city = player.world.city(form.integer("city_from")).id;
    restock(player.world, city);
    return success({{"transports", offers(player, city)}});
}

// The board is that of the first truck's city, so the check against from_id forces all chosen
// trucks to stand there. They share one copy of the job, whose quantity falls from truck to truck.
Reply loadTruck(Player& player, const Form& form)
{
    auto trucks = chosenTrucks(player, form);
    auto jobs = offers(player, trucks[0].city);
    const auto job = std::ranges::find(jobs, form.integer("transport_id"), &Job::id);
    require(job != jobs.end(), "job_gone");

    Json loaded = Json::object();
    for (Truck& truck : trucks) {
        requireStanding(player, truck);
        require(truck.city == job->from_id, "trucks_apart");
        require(truck.transport_cargo.empty(), "unload_first");
        requireMaintained(player, truck);
        requireLicence(player, truck, *job);
        requireRoomOnRoad(player);
        // The last truck gets a full load, which is what the board promises whatever is left.
        require(job->cantity > 0, "job_too_small");
        takeJob(player, truck, *job);
        // Part units are taken off as whole ones, so a load of 24.5 costs the job 25. The floor at
        // zero is needed because the last truck may carry more than is left: with 50 on offer and
        // trucks taking 30 each, the job goes to 20, then to 0, and a third truck is refused.
        job->cantity = std::max<Int>(0, job->cantity - Int(std::ceil(truck.transport_cantity)));
        player.db.save(*job);
        player.raise(CargoLoaded{truck, *job});
        player.db.save(truck);
        loaded[std::to_string(truck.id)] = truck;
    }
    return success({{"truck", loaded}}, "cargo_on_board");
}

// Types "v" and "p" count two and a half times their weight, and each full 100 km adds a point.
// The distance is rounded down first and the sum rounded up: weight 21 of type "v" over 450 km
// gives 52.5 + 4 = 56.5, hence 57.
Int experienceOf(const Truck& truck)
{
    const bool bulky = truck.transport_type == "v" || truck.transport_type == "p";
    const float weight = float(truck.transport_weight) * (bulky ? 2.5F : 1.F);
    return Int(std::ceil(weight + std::floor(float(truck.transport_load_distance) / 100)));
}

Reply unloadTruck(Player& player, const Form& form)
{
    auto trucks = chosenTrucks(player, form);
    // The claim is made once for the whole request, so a bonus is accepted only when exactly one
    // truck is unloaded.
    const bool bonus = claimsVideo(player.world.settings, form, "unloadBonus", "trucksCheck", "proofs/unload_check");
    require(!bonus || trucks.size() == 1, "bad_proof");

    Int money = 0;
    Int points = 0;
    for (Truck& truck : trucks) {
        requireStanding(player, truck);
        require(!truck.transport_cargo.empty(), "nothing_to_unload");
        require(truck.city == truck.transport_city, "cargo_bound_elsewhere");
        // The bonus is a fifth on top, with the fraction dropped: 1004 becomes 1204.
        const Int revenue = bonus ? truck.transport_revenue * 6 / 5 : truck.transport_revenue;
        const Int experience = std::llround(double(experienceOf(truck)) * player.factor(Effect::Experience));
        player.earn(revenue, Category::Deliveries,
                    {"delivery_paid", {{"plate", truck.plate}, {"city", player.world.city(truck.city).name}}});
        player.addExperience(experience);
        player.addReputation(truck.transport_damage < 5 ? 1 : 0);
        player.count("total_routes");
        // Raised while the truck still carries its load data, so that listeners can read what was
        // delivered. Revenue and experience are also taken from those fields, so clearLoad() has
        // to stay behind all of this.
        player.raise(CargoDelivered{truck, revenue, experience});
        clearLoad(truck);
        player.db.save(truck);
        money += revenue;
        points += experience;
    }
    // Read after the loop, so that the reply shows the score with the new experience in it.
    const User user = player.user();
    const Json score{{"current_score", user.current_score},
                     {"level", user.level},
                     {"next_level", user.next_level},
                     {"total_score", user.total_score}};
    return success({{"money", money}, {"total_exp", points}, {"exp", score}},
                   {"cargo_handed_over", {{"money", money}, {"points", points}}});
}

/// Two of the demo's trucks are on their way with a load, and one waits to be unloaded.
void sendDemoTrucksOut(Player& demo)
{
    // `truck` is an index into the demo's trucks, `nthNearest` one into the list of near cities,
    // and `driven` the share of the route already covered, where 1 means arrived.
    struct Plan {
        size_t truck, nthNearest;
        double driven;
    };
    auto trucks = demo.all<Truck>();
    const auto near = demo.world.citiesNear(demo.homeCity(), 20);
    Dice dice{demo.world.id};
    for (const Plan plan : {Plan{3, 18, 0.6}, Plan{5, 6, 1}, Plan{6, 12, 0.25}}) {
        Truck& truck = trucks.at(plan.truck);
        const City& to = near.at(plan.nthNearest);
        // takeJob() does not look at licences, so the cargo is picked from those that need none.
        const Cargo cargo = dice.pick(plainCargos(demo.owned<Trailer>(truck.trailer_id).type));
        takeJob(demo, truck, makeJob(demo.world, cargo, truck.city, to, dice));
        // Backdates the trip so that its figures agree. With 500 km and a share of 0.6, 300 km are
        // driven and 200 remain; at 70 km/h that is about 4.3 hours of driving, and loading moves
        // back by a quarter more, about 5.4 hours.
        truck.transport_load_distance = double(truck.route_distance) * plan.driven;
        truck.transport_driving_time = std::llround(truck.transport_load_distance / 70 * hour);
        truck.transport_load_time -= truck.transport_driving_time * 5 / 4;
        truck.transport_damage = 2 * plan.driven;
        truck.route_remaining -= truck.transport_load_distance;
        if (truck.route_remaining > 0) {
            truck.driving_style = Normal;
            truck.current_speed = 70;
        } else {
            // A share of exactly 1 leaves nothing to drive. The truck then has to stand in the
            // destination city without a route, since unloadTruck() compares its city with the
            // cargo's.
            truck.city = to.id;
            startLeg(truck, 0, 0, Stopped);
        }
        demo.db.save(truck);
    }
}

const Feature feature("dispatch/jobs", [](Module& module) {
    module.serve(Server::Logistics, "getTransports", getTransports);
    module.serve(Server::Logistics, "loadTruck", loadTruck);
    module.serve(Server::Logistics, "unloadTruck", unloadTruck);
    module.seedDemo(sendDemoTrucksOut);
});

} // namespace

Job makeJob(const World& world, const Cargo& cargo, Int from, const City& to, Dice& dice)
{
    const Int fullTrailer = cargo.load_type == "v" ? 80 : 30;
    // For a type other than "v", a draw of 10 gives a stock of 300, and a draw of 60 below leaves
    // 180 of it on offer. Even the lowest draws leave more than three times fullTrailer.
    const Int stock = fullTrailer * dice.between(8, 40);
    Job job = jobOf(world, cargo, from, to);
    // Rounded to two decimals, so 3.4567 becomes 3.46.
    job.price = std::round(cargo.price * dice.number(0.85, 1.25) * 100) / 100;
    job.cantity = stock * dice.between(45, 100) / 100;
    job.total_cantity = stock;
    job.expire = world.now + dice.between(12, 96) * hour;
    return job;
}

// All checks come before the first change, so a refused job leaves the truck as it was. Licence,
// city and remaining stock are not checked here; loadTruck() does that before calling.
void takeJob(Player& player, Truck& truck, const Job& job)
{
    require(truck.trailer_id, "trailer_does_not_suit");
    const Trailer trailer = player.owned<Trailer>(truck.trailer_id);
    requireFree(player, trailer);
    const Load load = loadOf(truck, trailer, job);
    require(fits(job.trailers, trailer.type) && load.quantity > 0, "trailer_does_not_suit");

    // The price is per unit and 100 km. A load of 20 at 12.5 over 450 km earns 20 * 56.25 = 1125,
    // rounded down before the player's factor is applied; a factor of 1.2 makes it 1350.
    const float revenue = std::floor(load.quantity * (float(job.price) * (float(job.distance) / 100)));
    // Has to precede the assignments, which would otherwise be wiped again.
    clearLoad(truck);
    truck.transport_id = job.id;
    truck.transport_cargo = job.cargo;
    truck.transport_type = job.load_type;
    truck.transport_cantity = load.quantity;
    truck.transport_weight = load.weight;
    // A bonus is settled now: at the destination the game adds the revenue that it was told here.
    truck.transport_revenue = std::llround(double(revenue) * player.factor(Effect::Revenue));
    truck.transport_city = job.to_id;
    truck.transport_part_id = job.part_id;
    truck.transport_load_time = player.now;
    // The leg begins with the truck stopped; the player sets it moving through
    // changeDrivingStyle().
    startLeg(truck, job.to_id, job.distance, Stopped);
}

} // namespace world::dispatch
