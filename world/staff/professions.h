#pragma once

#include "world/core/assets.h"
#include "world/core/module.h"

namespace world::staff {

constexpr Int bestRating = 5;

/// What sets drivers and mechanics apart.
template <class Person>
struct Profession;

template <>
struct Profession<Driver> {
    static constexpr const char* noun = "driver";
    static constexpr Int seed = 1;
    static constexpr std::array<Int, 4> krzFromRating2{20, 40, 80, 100};
    static constexpr auto lastHire = &User::last_driver;
    static constexpr auto make = makeDriver;
    static constexpr auto wage = driverWage;

    static void requireRoom(const Player& player) { requireRoomForDriver(player); }
};

template <>
struct Profession<Mechanic> {
    static constexpr const char* noun = "mechanic";
    static constexpr Int seed = 2;
    static constexpr std::array<Int, 4> krzFromRating2{30, 60, 120, 150};
    static constexpr auto lastHire = &User::last_mechanic;
    static constexpr auto make = makeMechanic;
    static constexpr auto wage = mechanicWage;

    static void requireRoom(const Player& player) { player.requireBuilding(building::Service); }
};

/// The one whom the form's `driver_id` or `mechanic_id` names.
template <class Person>
Person chosen(const Player& player, const Form& form)
{
    return player.owned<Person>(form.integer(Text(Profession<Person>::noun) + "_id"));
}

/// Refuses for somebody who is busy, and for a driver whose truck is on the road.
template <class Person>
void requireAvailable(const Player& player, const Person& person)
{
    requireFree(player, person);
    if constexpr (std::is_same_v<Person, Driver>) {
        const auto truck = player.db.find<Truck>(person.truck);
        require(!truck || truck->route_destination == 0, "staff_on_the_road");
    }
}

} // namespace world::staff
