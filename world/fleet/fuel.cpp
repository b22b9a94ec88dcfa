// The gas station.

#include "world/core/assets.h"
#include "world/core/module.h"
#include "world/store/text.h"

namespace world {
namespace {

// The whole purchase is priced by the band it falls in, and each limit belongs to the next band:
// 2999 litres cost 100 cents each, 3000 cost 96.
Int centsPerLitre(Int litres)
{
    constexpr std::pair<Int, Int> priceBelow[]{{3000, 100}, {10'000, 96}, {20'000, 90}, {30'000, 80}, {40'000, 72}};
    for (const auto& [limit, cents] : priceBelow) {
        if (litres < limit)
            return cents;
    }
    return 65;
}

/// The index of "t1" to "t5". The station has one tank for each of its levels.
size_t builtTank(const Player& player, const Text& name)
{
    const Int level = std::min(player.requireBuilding(building::FuelStation), std::ssize(tables::tankLitres));
    // Anything but "t" and a number becomes 0, which the range check then refuses.
    const Int number = name.starts_with('t') ? parseInteger(name.substr(1)).value_or(0) : 0;
    require(number >= 1 && number <= level, "tank_not_built");
    return static_cast<size_t>(number - 1);
}

Reply refillTanks(Player& player, const Form& form)
{
    FuelTanks tanks = fuelTanks(player);
    Int litres = 0;
    for (const Text& name : split(form.text("tanks"), ',')) {
        const size_t tank = builtTank(player, name);
        const auto capacity = static_cast<double>(tables::tankLitres[tank]);
        // Fills the tank in the local copy and yields its old content, so a tank named twice adds
        // nothing the second time. Fractions are dropped per tank: 5000 less 1200.5 is charged as
        // 3799 litres.
        litres += static_cast<Int>(capacity - std::exchange(tanks[tank], capacity));
    }
    require(litres > 0, "tanks_full");

    // 3000 litres at 96 cents come to 2880 before the player's factor. The price band depends on
    // the litres of all tanks together.
    const Int price =
        std::llround(static_cast<double>(litres * centsPerLitre(litres)) / 100 * player.factor(Effect::FuelPrice));
    player.spend(price, Category::Refill, {"tanks_filled", {{"litres", litres}}});
    setFuelTanks(player, tanks);
    return success({{"price", price}, {"gas_tanks", fuelTanksText(tanks)}});
}

Reply refillTruck(Player& player, const Form& form)
{
    Truck truck = player.owned<Truck>(form.integer("truck_id"));
    const auto litres = static_cast<double>(form.integer("gas_amount"));
    const auto capacity = static_cast<double>(truck.tank);
    FuelTanks tanks = fuelTanks(player);
    // Refers into the local copy of the tanks, so the withdrawal lasts only once setFuelTanks()
    // has stored it.
    double& left = tanks[builtTank(player, form.text("fuel_pump"))];
    require(isAtHome(player, truck), "refuel_at_home");
    require(litres > 0, "choose_fuel_amount");
    // The game knows the fuel only as a rounded figure.
    require(litres <= std::ceil(capacity - truck.fuel_left), "too_much_fuel");
    require(litres <= left, "tank_too_low");

    left -= litres;
    // Rounding up the free room can admit slightly too much. With 39.4 litres of room, 40 are
    // accepted and leave the station's tank, while the truck stops at its capacity.
    truck.fuel_left = std::min(truck.fuel_left + litres, capacity);
    player.db.save(truck);
    setFuelTanks(player, tanks);
    return success({{"company_tanks", Json::parse(fuelTanksText(tanks))}});
}

const Feature feature("fleet/fuel", [](Module& module) {
    module.serve(Server::Logistics, "refillTanks", refillTanks);
    module.serve(Server::Logistics, "refillTruck", refillTruck);
});

} // namespace
} // namespace world
