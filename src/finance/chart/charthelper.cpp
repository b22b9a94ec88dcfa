/*
 * Measures text and works out the value axis. FindRange takes the smallest and largest values,
 * divides their spread by four, rounds that to a step with one significant digit and widens both
 * ends to whole steps. The precision helpers serve both this rounding and the decimals of the
 * value labels.
 */
#include "finance/chart/charthelper.h"

#include "core/text/format.h"

#include <QFontMetricsF>
#include <limits>

namespace Tavrillo::Helper {
namespace {

constexpr float largest = std::numeric_limits<float>::max();

/// The smallest of the shown values, each taken times `sign`.
float least(const SeriesData& data, float sign)
{
    float found = largest;
    for (const Series& series : data.series) {
        if (!series.show)
            continue;
        for (const Data& each : series.data)
            found = std::min(found, sign * each.value);
    }
    return found;
}

int displayPrecision(double number, int decimals)
{
    if (number == 0)
        return 0;
    // 0.0025 becomes "0.00250"; the scan starts behind the point, stops at the 2 and gives 3.
    const QString text = QString::number(number, 'f', decimals);
    int at = 2;
    while (at < text.size() && text[at] == '0')
        ++at;
    return at - 1;
}

/// The raw step with one significant digit.
float roundStep(float raw)
{
    if (raw >= 1) {
        const qint64 whole = format::toWhole(raw);
        const auto power = qint64(std::pow(10.0, FindIntegerLength(whole) - 1));
        // 37 splits into 30 and a rest of 7, more than half of 10, so it gives 40; 35 gives 30.
        return float(whole / power * power + (whole % power > power / 2 ? power : 0));
    }
    const float scale = std::pow(10.F, float(FindFloatDisplayPrecision(raw)));
    // 0.037 gives 0.03. The lower limit of 1 keeps the step above zero when five decimals show no
    // digit.
    return std::max(1.F, std::floor(raw * scale)) / scale;
}

} // namespace

qreal FindTextWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

float FindMinValue(const SeriesData& data)
{
    return least(data, 1);
}

float FindMaxValue(const SeriesData& data)
{
    return -least(data, -1);
}

Scale FindRange(bool zeroBased, float minValue, float maxValue)
{
    // Without a shown value the minimum arrives above the maximum; the default axis from 0 to 1
    // then stands in.
    if (minValue > maxValue || (minValue == 0 && maxValue == 0) || !std::isfinite(maxValue - minValue))
        return {};
    // Equal values have no spread of their own, so they are measured from zero.
    if (zeroBased || minValue == maxValue) {
        minValue = std::min(minValue, 0.F);
        maxValue = std::max(maxValue, 0.F);
    }
    const float step = roundStep((maxValue - minValue) / 4);
    const float lo = std::floor(minValue / step);
    const float hi = std::ceil(maxValue / step);

    // Values from 0 to 150 get a step of 40 and an axis up to 200 in five rows, the top one spare.
    Scale scale{step * lo, step * (hi + 1), step, int(std::min(hi - lo, 100.F)) + 1,
                step >= 1 ? 0 : FindFloatDisplayPrecision(step)};
    // With zero off the axis, bars need another base: for -90 to -50 in steps of 10 the top is -40
    // and the base -50, below the spare row.
    if (scale.minRange >= 0)
        scale.zeroLine = scale.minRange;
    else if (scale.maxRange < 0)
        scale.zeroLine = scale.maxRange - step;
    scale.zeroRatio = scale.ratioOf(scale.zeroLine);
    return scale;
}

int FindFloatDisplayPrecision(float f)
{
    return displayPrecision(f, 5);
}

int FindIntegerLength(qint64 i)
{
    return int(QString::number(i).size());
}

} // namespace Tavrillo::Helper
