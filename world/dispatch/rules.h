#pragma once

#include "world/core/haulage.h"
#include "world/core/module.h"

// What the files of the dispatch feature share.
namespace world::dispatch {

/// The least money with which an empty tank is filled at the roadside.
constexpr Int leastFuelMoney = 500;
/// How far the route map reaches. Only the way home may be longer.
constexpr Int longestLeg = 1300;

/// The trucks of the field "trucks". Handling several at once takes the premium table, unless `freeForAll`.
std::vector<Truck> chosenTrucks(const Player& player, const Form& form, bool freeForAll = false);

/// Stops a truck until its driver has slept, after which it goes on in `style`. Not saved.
void restUntilFit(Player& player, Truck& truck, Int style);

/// A made-up offer of that cargo between two cities. Not stored.
Job makeJob(const World& world, const Cargo& cargo, Int from, const City& to, Dice& dice);
/// Puts as much of a job on the truck as it can carry, and the truck at the start of the leg. Not saved.
void takeJob(Player& player, Truck& truck, const Job& job);

} // namespace world::dispatch
