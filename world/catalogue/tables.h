#pragma once

#include "world/store/value.h"

#include <algorithm>
#include <array>

namespace world {

constexpr Int minute = 60;
constexpr Int hour = 60 * minute;
constexpr Int day = 24 * hour;

/// Figures that the game has built in and shows, so the world has to keep to them.
namespace tables {

constexpr Int mostClockPoints = 10;
constexpr Int krzPerSkippedHour = 10;
/// Of every company's base; it adds to each city delivery.
constexpr Int kmFromCityCentre = 3;

// By level of the building, from 1; read them with `at`.
constexpr std::array<Int, 10> driversLimit{20, 60, 120, 200, 300, 400, 600, 800, 1000, 1200};
constexpr std::array<Int, 10> trucksLimit{10, 30, 60, 100, 150, 200, 300, 400, 500, 600};
constexpr std::array<Int, 5> tankLitres{5000, 7500, 10000, 15000, 20000};

/// The entry for a level or a rating that counts from 1; the nearest one if it is out of range.
template <class T, size_t size>
constexpr T at(const std::array<T, size>& table, Int level)
{
    return table[static_cast<size_t>(std::clamp<Int>(level, 1, size) - 1)];
}

} // namespace tables
} // namespace world
