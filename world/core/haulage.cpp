/*
 * Checks that a truck may take a job and works out how much of the cargo it carries. The caller
 * runs the checks it needs, builds a job with jobOf and passes it to loadOf, which fills the
 * trailer and cuts the load back to what the truck can pull.
 */
#include "world/core/haulage.h"

#include <cmath>

namespace world {
namespace {

// A scale of 100 keeps two decimals and 10 keeps one. In the default rounding mode a tie goes to
// the even digit: 2.25 at scale 10 is 22.5, then 22, so 2.2.
float rounded(float number, double scale)
{
    return float(std::nearbyint(double(number) * scale) / scale);
}

} // namespace

Job jobOf(const World& world, const Cargo& cargo, Int from, const City& to)
{
    return {.world_id = world.id,
            .cargo = cargo.name,
            .from_id = from,
            .to_id = to.id,
            .to_name = to.name + ", " + to.country,
            .distance = world.distance(from, to.id),
            .weight_pal = cargo.weight_pal,
            .weight_vol = cargo.weight_vol,
            .trailers = cargo.trailers,
            .load_type = cargo.load_type,
            .fragile = cargo.fragile,
            .danger = cargo.danger,
            .oversized = cargo.oversized};
}

void requireStanding(const Player& player, const Truck& truck)
{
    require(truck.driver1 && !truck.plate.empty(), "truck_not_roadworthy");
    require(!truck.for_city, "only_long_haul");
    require(!truck.route_destination, "truck_on_the_road");
    requireFree(player, truck);
}

void requireMaintained(const Player& player, const Truck& truck)
{
    require(truck.next_control >= player.now, "maintenance_overdue", {{"plate", truck.plate}});
}

void requireRoomOnRoad(const Player& player)
{
    constexpr std::array<Int, 5> routesLimit{100, 200, 350, 450, 700};
    const Int driving =
        player.db.integer("SELECT COUNT(*) FROM trucks WHERE company_id = ? AND route_destination", player.id);
    // The test is strict because the truck about to leave is not counted yet: at a limit of 100,
    // 99 on the road pass and 100 refuse.
    require(driving < tables::at(routesLimit, player.requireBuilding(building::Dispatcher)), "route_limit_reached");
}

bool fits(const Text& trailers, Int type)
{
    return trailers.find(std::to_string(type)) != Text::npos;
}

void requireLicence(const Player& player, const Truck& truck, const Job& job)
{
    if (needsNoLicence(job))
        return;
    // Oversized needs no test of its own, as jobs without a flag have already returned.
    const auto licence = job.fragile  ? &Driver::fragile_license
                         : job.danger ? &Driver::danger_license
                                      : &Driver::oversized_license;
    for (const Driver& driver : crewOf(player, truck))
        require(driver.*licence > 0, "crew_lacks_licence");
}

Load loadOf(const Truck& truck, const Trailer& trailer, const Job& job)
{
    Load load;
    if (job.load_type == "t")
        load = {float(trailer.capacity), float(trailer.capacity)};
    else if (job.load_type == "v")
        load = {float(trailer.volume), float(trailer.volume) * float(job.weight_vol) / 1000};
    else if (job.load_type == "p")
        load = {float(trailer.europal), float(trailer.europal) * float(job.weight_pal) / 1000};

    // Example: 33 pallets at weight_pal 700 weigh 23.1. With a power of 20 the quantity becomes
    // 28.57, is cut to 28 whole pallets, and the weight is worked out again as 19.6.
    if (const float power = loadPower(truck); load.weight > power) {
        load = {rounded(power * (load.quantity / load.weight), 100), power};
        if (job.load_type == "p") {
            load.quantity = std::floor(load.quantity);
            load.weight = rounded(load.quantity * float(job.weight_pal) / 1000, 10);
        }
    }
    return load;
}

} // namespace world
