#pragma once

#include "finance/chart/seriesdata.h"

#include <QFont>

namespace Tavrillo {

/// The value axis: rows of stepSize from minRange up to maxRange.
struct Scale {
    /// The height of a value, as a fraction of the plot area's.
    float ratioOf(float value) const { return (value - minRange) / (maxRange - minRange); }

    float minRange = 0;
    float maxRange = 1;
    float stepSize = 1;
    int numberOfSteps = 1;
    /// Of the value labels.
    int decimals = 0;
    /// The value that bars grow from, and its height.
    float zeroLine = 0;
    float zeroRatio = 0;
};

namespace Helper {

qreal FindTextWidth(const QFont& font, const QString& text);

/// Over the shown series. Without a value they give the largest float and its negative.
float FindMinValue(const SeriesData& data);
float FindMaxValue(const SeriesData& data);
/// Always a range and a step above zero, whatever the values.
Scale FindRange(bool zeroBased, float minValue, float maxValue);

/// The decimals that it takes to show the first digit of a value below 1.
int FindFloatDisplayPrecision(float f);
int FindIntegerLength(qint64 i);

} // namespace Helper
} // namespace Tavrillo
