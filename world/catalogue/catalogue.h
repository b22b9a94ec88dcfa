#pragma once

#include "world/store/embedded.h"

namespace world {

// Each of these is read with catalogue<R>() or findInCatalogue<R>(id).

struct City {
    RECORD("cities")
    /// "europe" or "america".
    FIELD(Text, map)
    FIELD(Text, name)
    FIELD(Text, country)
    FIELD(Text, country_short)
    FIELD(Text, lat_geo)
    FIELD(Text, long_geo)
};

struct TruckModel {
    RECORD("truck_models")
    FIELD(Text, name)
    FIELD(Int, year_min)
    FIELD(Int, year_max)
    FIELD(Int, for_city)
    FIELD(Int, tank)
    FIELD(Int, fatigue)
    FIELD(Int, price)
    FIELD(Int, rating)
    FIELD(double, size)
    FIELD(Int, photo)
    FIELD(Int, city_pos)
    FIELD(Int, hide)
};

struct Engine {
    RECORD("engines")
    FIELD(Int, truck_id)
    FIELD(double, base_consum)
    FIELD(double, tone_consum)
    FIELD(double, cc)
    FIELD(Int, power)
    FIELD(Int, euro)
    FIELD(Int, price)
};

/// A part that every truck has. Prices are those of a long-haul model of rating 1: see `partsOf`.
struct Part {
    RECORD("parts")
    FIELD(Text, name)
    FIELD(Int, life_km)
    /// 0 for a part that can only be replaced.
    FIELD(Int, repair_price)
    FIELD(Int, repair_minutes)
    FIELD(Int, repair_mechanics)
    FIELD(Int, replace_price)
    FIELD(Int, replace_minutes)
    FIELD(Int, replace_mechanics)
};

/// Its id is its type.
struct TrailerKind {
    RECORD("trailers")
    FIELD(Int, type)
    FIELD(Text, type_name)
    FIELD(Int, capacity)
    FIELD(Int, volume)
    FIELD(Int, europal)
    FIELD(Int, price)
};

struct BuildingKind {
    RECORD("buildings")
    FIELD(Int, type)
    FIELD(Text, name)
    FIELD(Int, mandatory)
};

struct BuildingLevel {
    RECORD("building_levels")
    FIELD(Int, type)
    FIELD(Int, level)
    FIELD(Int, time)
    FIELD(Int, money)
    FIELD(Int, clockPoints)
    FIELD(Text, mandatoryLevel)
};

struct Cargo {
    RECORD("cargos")
    FIELD(Text, name)
    FIELD(Text, load_type)
    /// One digit for each trailer type that can carry it.
    FIELD(Text, trailers)
    /// Kilograms per pallet and per cubic metre.
    FIELD(Int, weight_pal)
    FIELD(Int, weight_vol)
    FIELD(Int, fragile)
    FIELD(Int, danger)
    FIELD(Int, oversized)
    /// The usual pay for one unit of its load type over 100 km.
    FIELD(double, price)
};

/// The values of `Building::building_type`.
namespace building {
enum Type : Int {
    Headquarter = 1,
    Garage = 2,
    Dispatcher = 3,
    Service = 5,
    FuelStation = 6,
    Partnership = 7,
    Warehouse = 8,
    Accountancy = 9,
    CoffeeHouse = 10,
};
}

/// By road, in kilometres.
Int distance(const City& from, const City& to);

/// Cheapest first.
std::vector<Engine> enginesOf(const TruckModel& model);
/// The parts with this model's prices.
std::vector<Part> partsOf(const TruckModel& model);

/// Null beyond the last level.
const BuildingLevel* findBuildingLevel(Int type, Int level);

} // namespace world
