#pragma once

#include <QString>

/// Numbers as the player reads them, with the device's separators. What is no finite number gives an empty text.
namespace format {

/// Digit grouping and no decimals: 12,500.
QString grouped(qint64 number);
/// Digit grouping and exactly `decimals` decimals; halves go away from zero.
QString fixed(double number, int decimals);
QString fixed(float number, int decimals);
/// As short as it goes, without grouping, with up to seven significant digits: 12.5.
QString plain(float number);
/// 999, 12.5 K, 2.5 M.
QString shortNr(qint64 nr);
/// 12,500 EUR
QString money(qint64 amount);
/// "hh:mm:ss" until this server time; it stops at zero.
QString countdown(qint64 finish);

/// Rounds with halves going to the even neighbour.
double roundEven(double number, int decimals = 0);
/// Drops the fraction. Unlike a cast it is safe for any value: 0 for what is no number, clamped when too large.
qint64 toWhole(double number);
/// How full a bar is: part / whole within 0 to 1, and 0 when `whole` is not above zero.
double share(double part, double whole);

} // namespace format

/// Metric values in the units of the player's region, which labels::dUnit and its siblings name.
namespace units {

float distance(float kilometres); ///< Speeds too.
float fuel(float litres);
float weight(float tonnes);
float volume(float cubicMetres);

} // namespace units
