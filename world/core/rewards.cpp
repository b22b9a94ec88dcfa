/*
 * Applies rewards to a company's trucks and drivers, either by one UPDATE over its rows or by
 * making a record and storing it through Player::add.
 */
#include "world/core/rewards.h"

namespace world::rewards {

void refuelTrucks(Player& player)
{
    player.db.run("UPDATE trucks SET fuel_left = tank WHERE company_id = ?", player.id);
}

void restDrivers(Player& player, double energy)
{
    player.db.run("UPDATE drivers SET energy_left = MAX(energy_left, ?) WHERE company_id = ?", energy, player.id);
}

void moveTrucksForward(Player& player, double km)
{
    // With km at 200, 300 remaining becomes 100 and 150 becomes 0.1.
    player.db.run("UPDATE trucks SET route_remaining = IIF(route_remaining > ?1, route_remaining - ?1, 0.1) "
                  "WHERE company_id = ?2 AND route_destination > 0",
                  km, player.id);
}

Driver addDriver(Player& player, Int rating)
{
    Dice dice;
    return player.add(makeDriver(dice, rating));
}

Truck addTruck(Player& player, Int rating)
{
    std::vector<Int> models;
    // City trucks are left out, as requireStanding refuses them for long hauls.
    for (const TruckModel& model : catalogue<TruckModel>())
        if (model.rating == rating && !model.for_city)
            models.push_back(model.id);
    Dice dice;
    Truck truck = makeTruck(player, dice.pick(models));
    // Set before the truck is stored, as requireStanding refuses one with an empty plate.
    truck.plate = randomPlate(player, dice);
    return player.add(truck);
}

} // namespace world::rewards
