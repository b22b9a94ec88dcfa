#pragma once

#include "world/store/value.h"

#include <atomic>
#include <random>

namespace world {

/// Random choices. Dice made from the same seeds roll the same, so offers that hold for a period need not be stored.
class Dice {
public:
    /// Rolls as it pleases, unless the run was made repeatable.
    Dice() : m_engine(s_repeatable ? s_next++ : std::random_device()()) {}
    Dice(std::initializer_list<Int> seeds)
    {
        std::uint64_t mixed = 0;
        for (const Int seed : seeds)
            mixed = mixed * 0x9E3779B97F4A7C15 + static_cast<std::uint64_t>(seed) + 1;
        m_engine.seed(mixed);
    }

    /// Both ends included.
    Int between(Int least, Int most) { return std::uniform_int_distribution(least, most)(m_engine); }
    double number(double least, double most) { return std::uniform_real_distribution(least, most)(m_engine); }
    bool chance(double share) { return number(0, 1) < share; }
    auto pick(const auto& list) { return list.at(static_cast<size_t>(between(0, std::ssize(list) - 1))); }

    /// From here on unseeded dice roll the same in every run from this seed that asks the same things.
    static void repeatable(std::uint64_t seed)
    {
        s_next = seed;
        s_repeatable = true;
    }

private:
    std::mt19937_64 m_engine;
    inline static std::atomic<bool> s_repeatable = false;
    inline static std::atomic<std::uint64_t> s_next = 0;
};

} // namespace world
