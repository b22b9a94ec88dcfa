#pragma once

#include <QString>

/// How screens tell the header that what it shows has changed.
namespace UI {

inline constexpr int mostClocks = 10;

/// Call after changing money, KRZ, level or score.
void updateHeader();

/// Spends clock points, if the player has that many.
bool useClocks(int clocks);
/// Adds clock points, up to the most that a player can hold.
void addClocks(int clocks);
/// Sets the clock points.
void updateClocks(int clocks);

/// The same for a reply's text; one that is no integer changes nothing.
void useClocks(const QString& clocks);
void addClocks(const QString& clocks);
void updateClocks(const QString& clocks);

} // namespace UI
