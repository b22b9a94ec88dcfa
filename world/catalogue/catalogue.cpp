/*
 * Looks up and derives figures from the built-in tables without changing them, so results depend
 * only on the arguments and the catalogue.
 */
#include "world/catalogue/catalogue.h"

#include "world/store/text.h"

#include <cmath>
#include <numbers>

namespace world {
namespace {

double radians(const Text& degrees)
{
    return parseNumber(degrees).value() * std::numbers::pi / 180;
}

double haversine(double angle)
{
    // This form of sin²(angle / 2) is what the great-circle formula in `distance` sums and then
    // undoes with asin(sqrt()).
    return (1 - std::cos(angle)) / 2;
}

} // namespace

Int distance(const City& from, const City& to)
{
    constexpr double earthRadius = 6371;
    constexpr double detour = 1.2; // roads are this much longer than the straight line
    const double fromLatitude = radians(from.lat_geo);
    const double toLatitude = radians(to.lat_geo);
    const double chord =
        haversine(toLatitude - fromLatitude) +
        std::cos(fromLatitude) * std::cos(toLatitude) * haversine(radians(to.long_geo) - radians(from.long_geo));
    return std::llround(2 * earthRadius * std::asin(std::sqrt(chord)) * detour);
}

std::vector<Engine> enginesOf(const TruckModel& model)
{
    std::vector<Engine> engines;
    std::ranges::copy_if(catalogue<Engine>(), std::back_inserter(engines),
                         [&](const Engine& engine) { return engine.truck_id == model.id; });
    return engines;
}

std::vector<Part> partsOf(const TruckModel& model)
{
    // A long-haul model of rating 3 gives 100 + 50 = 150 percent, a city model of rating 1 gives
    // 50.
    const Int percent = (model.for_city ? 50 : 100) + 25 * (model.rating - 1);
    std::vector<Part> parts = catalogue<Part>();
    for (Part& part : parts) {
        // Multiplying before dividing keeps the precision: 75 at 150 percent gives 112, the
        // fraction being dropped.
        part.repair_price = part.repair_price * percent / 100;
        part.replace_price = part.replace_price * percent / 100;
    }
    return parts;
}

const BuildingLevel* findBuildingLevel(Int type, Int level)
{
    // The pointer leads into the catalogue itself, hence the reference in the loop.
    for (const BuildingLevel& step : catalogue<BuildingLevel>())
        if (step.type == type && step.level == level)
            return &step;
    return nullptr;
}

} // namespace world
