#pragma once

#include "core/requests/json.h"

#include <array>

/// The gas station's tanks, as the company's tank text has them.
namespace gasTanks {

inline constexpr int count = 5;

/// In litres; 0 for what the text lacks.
struct Tank {
    float left = 0;
    float cap = 0;
};

/// What the server calls the tank of this index: "t1" for the first.
QString key(int index);
std::array<Tank, count> read();
/// Takes the escapes out of the company's text.
void clean();
/// Takes over the tanks of a reply, whether they come as an object or as its text.
void store(const Json& reply, const QString& path);

} // namespace gasTanks
