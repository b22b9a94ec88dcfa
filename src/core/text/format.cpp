/*
 * Turns numbers into the player's text and metric values into the region's units. Fractions pass
 * through significant() before they are rounded or written, with 15 digits for a double and 7 for
 * a float, which drops the noise of binary storage. Currency and units are read from labels and
 * ENV on each call, so results follow the current language and region.
 */
#include "core/text/format.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/text/labels.h"

#include <QLocale>
#include <cmath>

namespace format {
namespace {

/// The decimal number that a binary one stands for, so that 2.675 is rounded as a half and not as just below one.
double significant(double number, int digits)
{
    return QString::number(number, 'g', digits).toDouble();
}

} // namespace

QString grouped(qint64 number)
{
    return QLocale().toString(number);
}

QString fixed(double number, int decimals)
{
    if (!std::isfinite(number))
        return {};
    // 1.005 with two decimals scales to just below 100.5; significant() makes that 100.5, which
    // rounds to 101 and gives 1.01.
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    return QLocale().toString(std::round(significant(number * scale, 15)) / scale + 0.0, 'f', decimals);
}

QString fixed(float number, int decimals)
{
    // Widening 0.35F gives about 0.34999999; seven digits restore 0.35, so one decimal shows 0.4.
    return fixed(significant(number, 7), decimals);
}

QString plain(float number)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return std::isfinite(number) ? locale.toString(significant(number, 7) + 0.0, 'f', QLocale::FloatingPointShortest)
                                 : QString();
}

QString shortNr(qint64 nr)
{
    if (nr < 1000)
        return QString::number(nr);
    return nr < 1000000 ? fixed(float(nr) / 1e3F, 1) + " K" : fixed(float(nr) / 1e6F, 1) + " M";
}

QString money(qint64 amount)
{
    return grouped(amount) + " " + labels::currency;
}

QString countdown(qint64 finish)
{
    return GLOBAL::getTimeFormat(GLOBAL::intToTime(finish));
}

double roundEven(double number, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // nearbyint() follows the current rounding mode, which by default sends 2.5 to 2 and 3.5 to 4.
    return std::nearbyint(number * scale) / scale;
}

qint64 toWhole(double number)
{
    // Well inside the range of qint64, as casting a double beyond that range is undefined.
    // Infinities are clamped too, but NaN would pass through the clamp and is tested first.
    constexpr double limit = 1e17;
    return std::isnan(number) ? 0 : qint64(std::clamp(number, -limit, limit));
}

double share(double part, double whole)
{
    // NaN in either argument fails a comparison and gives 0.
    return whole > 0 && part > 0 ? std::min(part / whole, 1.0) : 0;
}

} // namespace format

namespace units {

float distance(float kilometres)
{
    return ENV::metric ? kilometres : kilometres * 0.621F;
}

float fuel(float litres)
{
    return ENV::metric ? litres : litres * 0.264F;
}

float weight(float tonnes)
{
    return ENV::metric ? tonnes : tonnes * 2205;
}

float volume(float cubicMetres)
{
    return ENV::metric ? cubicMetres : cubicMetres * 35.315F;
}

} // namespace units
