#pragma once

#include "world/core/dice.h"
#include "world/core/player.h"

// Trucks, trailers, staff and fuel, as far as more than one feature deals with them.

namespace world {

// These make a record without storing it: it can be shown as an offer, or changed and given to Player::add.

/// New, full of fuel, unregistered, in the player's home city.
Truck makeTruck(const Player& player, const TruckModel& model, const Engine& engine);
/// With the cheapest engine.
Truck makeTruck(const Player& player, Int modelId);
Trailer makeTrailer(const Player& player, Int type);
Driver makeDriver(Dice& dice, Int rating);
Mechanic makeMechanic(Dice& dice, Int rating);

Int driverWage(Int rating);
Int mechanicWage(Int rating);
Text randomPlate(const Player& player, Dice& dice);

/// Refuse when the garage or the headquarter is full.
void requireRoomForTruck(const Player& player);
void requireRoomForDriver(const Player& player);

// These write both sides of the link and save both records. Whether it is allowed is for the caller to check.
void seatDriver(Player& player, Truck& truck, Driver& driver);
void attachTrailer(Player& player, Truck& truck, Trailer& trailer);
/// The first driver, then the second.
std::vector<Driver> crewOf(const Player& player, const Truck& truck);

/// The tonnes that a truck can pull, in the game's own single precision.
float loadPower(const Truck& truck);
/// Whether it stands in the company's home city.
bool isAtHome(const Player& player, const Truck& truck);
/// Puts a truck at the start of a leg from where it stands. Not saved.
void startLeg(Truck& truck, Int destination, Int km, Int drivingStyle);
/// Empties the `transport_` fields. Not saved.
void clearLoad(Truck& truck);

/// For a truck, a trailer, a driver or a mechanic.
bool isBusy(const Player& player, const auto& record)
{
    return record.blocked_finish > player.now;
}

void requireFree(const Player& player, const auto& record)
{
    require(!isBusy(player, record), "busy");
}

/// Not saved. A truck's `skipFactor` multiplies the price of skipping the wait.
void makeBusy(const Player& player, auto& record, Int seconds, const Message& reason, Int skipFactor = 0)
{
    record.blocked_finish = player.now + seconds;
    record.blocked_reason = player.text(reason) + (skipFactor ? '|' + std::to_string(skipFactor) : "");
}

Int skipFactorOf(const Truck& truck);

/// The condition of each part in the order of `Truck::revision`: 1 damaged, 2 urgent, 3 worn, 4 good, 5 very good.
using Conditions = std::vector<std::pair<Text, Int>>;
Conditions conditionsOf(const Truck& truck);
/// Writes `revision`, and lists the parts at 3 or below in `repairs`. Not saved.
void setConditions(Truck& truck, const Conditions& conditions);
/// How long a revision holds.
Int revisionInterval(Int rating);

/// The litres in each of the gas station's five tanks, whose sizes are `tables::tankLitres`.
using FuelTanks = std::array<double, 5>;
FuelTanks fuelTanks(const Player& player);
void setFuelTanks(Player& player, const FuelTanks& tanks);
/// The text of `Company::gas_tanks`.
Text fuelTanksText(const FuelTanks& tanks);
/// Takes up to so many litres from the tanks, first to last, and tells how many there were.
double drawFuel(Player& player, double litres);

} // namespace world
