/*
 * Converts a truck's paint between its record text and a QColor, moving alpha from first place in
 * the text to last in fromRgbF().
 */
#include "core/pictures/paint.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

std::optional<QColor> Paint::read(const QString& text)
{
    const QStringList parts = text.split('|');
    std::array<float, 4> channels{};
    for (int i = 0; i < std::ssize(channels); ++i) {
        bool readable = false;
        // value() gives an empty string for a missing part, so "1|0.5" fails at the third channel.
        const double value = parts.value(i).toDouble(&readable);
        // NaN has to be caught before the clamp, which would let it through.
        if (!readable || !std::isfinite(value))
            return std::nullopt;
        channels[i] = static_cast<float>(std::clamp(value, 0.0, 1.0));
    }
    const auto [alpha, red, green, blue] = channels;
    return QColor::fromRgbF(red, green, blue, alpha);
}

QString Paint::write(const QColor& colour)
{
    QStringList parts;
    for (const float channel : {colour.alphaF(), colour.redF(), colour.greenF(), colour.blueF()})
        parts.append(QString::number(channel, 'f', 3));
    return parts.join('|');
}
