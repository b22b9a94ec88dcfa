/*
 * Applies prizes to the session's own records in place: balances, premium times, fuel, energy,
 * routes and fleet lists. The functions that take a path turn the reply into a record and pass it
 * to the matching add(), which looks the id up in User first. None of them calls User::changed()
 * itself.
 */
#include "core/session/rewards.h"

#include "core/global.h"
#include "core/session/user.h"

namespace rewards {

void addMoney(qint64 amount)
{
    User::company.money += amount;
}

void addKrz(qint64 amount)
{
    User::me.diamonds += amount;
}

void extendPremium(Premium feature, qint64 seconds)
{
    // An end time of 500 with the clock at 800 and 60 more seconds gives 860; an end of 900 gives
    // 960.
    User::me.*feature = std::max(User::me.*feature, GLOBAL::server_time) + seconds;
}

void refuelTrucks()
{
    for (auto& truck : User::trucks)
        truck.fuel_left = float(truck.tank);
}

void restDrivers(float energy)
{
    for (auto& driver : User::drivers)
        driver.energy_left = std::max(driver.energy_left, energy);
}

void moveTrucksForward(float km)
{
    for (auto& truck : User::trucks) {
        if (truck.route_destination > 0)
            truck.route_remaining = truck.route_remaining > km ? truck.route_remaining - km : 0.1F;
    }
}

void addDriver(const Json& reply, const QString& path)
{
    add(Drivers::storeDriver(reply, path));
}

void addTruck(const Json& reply, const QString& path)
{
    add(UserTruck::storeTruck(reply, path));
}

// A fleet update that overtook the reply may have brought the record already.
void add(const Drivers& driver)
{
    if (!User::driver(driver.id))
        User::drivers.append(driver);
}

void add(const UserTruck& truck)
{
    if (!User::truck(truck.id))
        User::trucks.append(truck);
}

} // namespace rewards
