/*
 * Fills an empty region and its worlds with a demo account and sample companies, and lays down the
 * rows that a new company starts with. The region has to be seeded before its worlds, because
 * world seeding looks up the accounts made there. Both `seedOnce` functions return early when they
 * find existing rows, so they can be called again. Samples and the demo go through `foundCompany`,
 * and differ in the capital and in the callback that picks a level for each building type.
 */
#include "world/core/founding.h"

#include "world/core/assets.h"
#include "world/core/module.h"
#include "world/core/secrets.h"

namespace world {
namespace {

constexpr const char* demoName = "demo";

struct SampleCompany {
    RECORD("sample_companies")
    FIELD(Text, username)
    FIELD(Text, avatar)
    FIELD(Text, company_name)
};

struct DemoTruck {
    RECORD("demo_trucks")
    FIELD(Int, model)
    FIELD(Int, drivers)
    FIELD(Int, trailer)
    FIELD(double, km)
    FIELD(Int, fuel_percent)
    FIELD(Text, paint)
};

/// Makes the player one who has finished the tutorial and reached a level.
User veteran(User user, const Text& avatar, Int level, Int percentOfLevel)
{
    user.avatar = avatar;
    user.level = level;
    user.next_level = experienceNeeded(level);
    // Multiplied first, since whole-number division of the percentage alone would give 0.
    user.total_score = user.current_score = user.next_level * percentOfLevel / 100;
    // `current_score` counts within the level, `total_score` over all of them, so level 3 adds
    // what levels 1 and 2 needed.
    for (Int passed = 1; passed < level; ++passed)
        user.total_score += experienceNeeded(passed);
    user.tutorial = user.bonus_truck = 1;
    return user;
}

void seedSamples(World& world)
{
    // Seeded with the world's id, so the same world rolls the same numbers.
    Dice dice{world.id};
    const auto accounts = world.db.all<Account>("region = ? AND sample", world.region.name);
    const auto& samples = catalogue<SampleCompany>();
    for (size_t i = 0; i < accounts.size() && i < samples.size(); ++i) {
        // Earlier samples rank higher: of 20, the first gets level 2 + 20 / 2 = 12 and the last 2
        // + 0 = 2.
        const Int level = 2 + static_cast<Int>(samples.size() - i) / 2;
        const User user = veteran(newUser(world, accounts[i].id), samples[i].avatar, level, dice.between(5, 95));
        // The user's row goes in first, because the company takes over its id.
        Player player(world, world.db.insert(user).id, accounts[i].id);
        // Level 12 gives a capital of 144 times the roll and buildings of level 1 + 12 / 5 = 3.
        // The caps of 10 and 5 hold for higher levels.
        foundCompany(player, samples[i].company_name, dice.pick(world.cities()).id,
                     level * level * dice.between(2000, 9000),
                     [&](Int type) { return std::min<Int>(1 + level / 5, type <= building::Garage ? 10 : 5); });

        // Nobody sees their trucks and drivers but as numbers.
        const Int trucks = level * 2 + dice.between(0, level);
        // These counts are set directly, as no truck or driver rows are added for a sample.
        world.db.run("UPDATE companies SET reputation = ?, total_km = ?, trucks = ?, drivers = ?, founded_at = ? "
                     "WHERE id = ?",
                     level * dice.between(20, 60), trucks * dice.between(9000, 30000), trucks, trucks * 3 / 2,
                     world.now - level * 9 * day, player.id);
    }
}

void seedDemoFleet(Player& demo)
{
    Dice dice{demo.world.id};
    for (const DemoTruck& plan : catalogue<DemoTruck>()) {
        Truck truck = makeTruck(demo, plan.model);
        // Only a truck with a driver gets a plate. Each truck is stored before the next plate is
        // rolled, so `randomPlate` sees those already given out.
        truck.plate = plan.drivers ? randomPlate(demo, dice) : "";
        truck.km = plan.km;
        // Worked out in whole litres: 35 percent of 450 gives 157.
        truck.fuel_left = static_cast<double>(truck.tank * plan.fuel_percent / 100);
        truck.paint = plan.paint;
        // The stored record is taken back for its id, which the drivers and the trailer refer to.
        truck = demo.add(truck);
        // A plan should name two drivers at most, as a third would take over the second seat.
        for (Int seat = 0; seat < plan.drivers; ++seat) {
            Driver driver = makeDriver(dice, truck.rating);
            driver.km = plan.km / 2;
            // Licences build up with the truck's rating: none at 1, fragile from 2, danger from 4,
            // and all three at 5.
            driver.fragile_license = truck.rating >= 2;
            driver.danger_license = truck.rating >= 4;
            driver.oversized_license = truck.rating >= 5;
            driver = demo.add(driver);
            seatDriver(demo, truck, driver);
        }
        if (plan.trailer) {
            Trailer trailer = demo.add(makeTrailer(demo, plan.trailer));
            attachTrailer(demo, truck, trailer);
        }
    }
    // These drivers, mechanics and trailers stay unassigned.
    for (const Int rating : {1, 2, 3})
        demo.add(makeDriver(dice, rating));
    for (const Int rating : {1, 2, 3, 5, 5})
        demo.add(makeMechanic(dice, rating));
    for (const Int type : {1, 5})
        demo.add(makeTrailer(demo, type));
}

void seedDemoCompany(Player& demo)
{
    // The demo has already entered the world, so its user is changed and saved, where the samples'
    // users are inserted.
    User user = veteran(demo.user(), "m3", 8, 40);
    // Time before the seeding then counts as already applied.
    user.updated_at = demo.now;
    demo.db.save(user);

    const Text& region = demo.world.region.name;
    const Text home = region == "ro" ? "Bucharest" : region == "eu" ? "Frankfurt" : "Chicago";
    // The chosen city must be in the region's list, because the search result is used without a
    // check.
    foundCompany(demo, "Demo Haulage", std::ranges::find(demo.world.cities(), home, &City::name)->id, 750'000,
                 [](Int type) { return type == building::Headquarter || type == building::FuelStation ? 3 : 2; });
    demo.db.run("UPDATE companies SET reputation = 240, total_km = 186400 WHERE id = ?", demo.id);
    // Has to follow `foundCompany`, which creates the row with empty tanks.
    setFuelTanks(demo, {4200, 3000, 0, 0, 0});
    seedDemoFleet(demo);
}

} // namespace

Int pointsForNextLevel(Int type, Int level)
{
    const BuildingLevel* next = findBuildingLevel(type, level + 1);
    // 0 stands for a building that has no further level.
    return next ? next->clockPoints : 0;
}

void foundCompany(Player& player, const Text& name, Int cityId, Int capital, const std::function<Int(Int)>& levelOf)
{
    static const Text emptyTanks = fuelTanksText({});
    // The company's row must exist before the capital is booked to it, so it goes in without
    // money.
    player.db.insert(Company{.id = player.id,
                             .world_id = player.world.id,
                             .company_name = name,
                             .city_id = cityId,
                             .gas_tanks = emptyTanks,
                             .founded_at = player.now});
    player.earn(capital, Category::Other, "starting_capital");
    for (const BuildingKind& kind : catalogue<BuildingKind>()) {
        const Int level = levelOf(kind.type);
        player.db.run("INSERT INTO buildings (company_id, building_type, level, next_level_points) VALUES (?, ?, ?, ?)",
                      player.id, kind.type, level, pointsForNextLevel(kind.type, level));
    }
}

void seedOnce(Region& region)
{
    // One account of any kind is enough for the region to count as seeded.
    if (region.db.integer("SELECT 1 FROM accounts WHERE region = ? LIMIT 1", region.name))
        return;
    const Account demo = region.db.insert(Account{.region = region.name,
                                                  .username = demoName,
                                                  .password_hash = hashPassword(region.settings, md5(demoName)),
                                                  .email = "demo@dunvarel.example",
                                                  .diamonds = 2000,
                                                  .email_rewarded = 1});
    for (const World::Number number : World::numbers)
        World(region, number).enter(demo);
    // `seedSamples` finds these accounts by the `sample` flag and pairs them with the catalogue by
    // position.
    for (const SampleCompany& sample : catalogue<SampleCompany>())
        region.db.run("INSERT INTO accounts (region, username, sample) VALUES (?, ?, 1)", region.name, sample.username);
}

void seedOnce(World& world)
{
    if (world.db.integer("SELECT 1 FROM companies WHERE world_id = ? LIMIT 1", world.id))
        return;
    seedSamples(world);
    Player demo = world.enter(world.region.findAccount(demoName).value());
    seedDemoCompany(demo);
    // Modules come last, when the demo company already has its buildings, fuel and fleet.
    modules().seed(world, demo);
}

} // namespace world
