/*
 * Lays out what charts with axes have in common, in coordinates whose y grows upwards. InitAxes()
 * picks the scale and then places titles and labels from the outside inwards, each step pushing
 * the left or bottom margin further in for the next. InitItems() fills the plot area that remains
 * with grid lines, the categories drawn by the derived chart, and the threshold line. Afterwards
 * categoryAt() and toolTipText() answer for the point under the cursor.
 */
#include "core/text/format.h"
#include "finance/chart/chartbase.h"

#include <QLocale>

namespace Tavrillo {
namespace {

/// With a comma between thousands and a decimal point on every device; the smaller, the more decimals.
QString toolTipValue(float value)
{
    const float size = std::abs(value);
    const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : Helper::FindFloatDisplayPrecision(size) + 2;
    // Rounded as text first, then read back in the device's locale and written in the American
    // one: 12345.6 becomes 12,346.
    const double rounded = QLocale().toDouble(format::fixed(value, decimals));
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(rounded, 'f', decimals);
}

} // namespace

// Measured from the plot area's own left edge: 300 wide with 6 categories, category 2 spans 100 to
// 150. The lower bound of 1 avoids dividing by zero without categories.
QRectF AxisChart::columnOf(int category) const
{
    const qreal width = chartRect.width() / std::max(1, categoryCount());
    return {category * width, 0, width, chartRect.height()};
}

int AxisChart::categoryAt(QPointF point) const
{
    if (chartRect.isEmpty() || !chartRect.contains(point))
        return -1;
    // A point right on the right edge would give one category too many, 300 / 50 = 6 of 0 to 5, so
    // it is capped. Without categories the cap itself is -1, which means none.
    return std::min(int((point.x() - chartRect.x()) / columnOf(0).width()), categoryCount() - 1);
}

QString AxisChart::toolTipText(int category) const
{
    QString text = "<b>" + seriesData.categories.value(category).toHtmlEscaped() + "</b>";
    for (const Series& series : seriesData.series) {
        // Escaped below because the tooltip is rich text, where a name containing "<" would be
        // taken for a tag.
        const QString line = series.name + ": " + toolTipValue(series.at(category).value) + " " + options.yAxis.unit;
        if (series.show)
            text += "<br>" + line.toHtmlEscaped();
    }
    return text;
}

void AxisChart::InitAxes()
{
    scale = Helper::FindRange(options.yAxis.zeroBasedRange, Helper::FindMinValue(seriesData),
                              Helper::FindMaxValue(seriesData));
    // The y axis comes first because the x labels need the final left margin to know their width.
    // The x title precedes the x labels because it lies beneath them.
    InitYAxisTitle();
    InitYAxisLabel();
    InitXAxisTitle();
    InitXAxisLabel();

    // Only now is it known how tall the column of value labels is.
    for (int row = 1; row <= scale.numberOfSteps; ++row)
        yAxisItemList[row - 1].position.setY(bottom + edgeOfRow(row) * (size.height() - bottom - top));
}

void AxisChart::InitItems()
{
    InitHorizontalGridLine();
    // BarChart::InitCategories() divides by both of these counts.
    if (categoryCount() > 0 && !seriesData.series.isEmpty())
        InitCategories();
    InitHorizontalThresholdLine();
}

void AxisChart::InitYAxisTitle()
{
    const Y_Axis& axis = options.yAxis;
    if (!axis.enableTitle)
        return;
    const qreal height = 1.2 * axis.titleFontSize;
    titles.append({.text = axis.title + (axis.unit.isEmpty() ? QString() : " (" + axis.unit + ")"),
                   .font = font(axis.titleFont, axis.titleFontSize),
                   .color = axis.titleColor,
                   .position = {height / 2, (size.height() + bottom - top) / 2},
                   .turn = 90});
    left += height;
}

void AxisChart::InitYAxisLabel()
{
    const Y_Axis& axis = options.yAxis;
    const QFont labelFont = font(axis.labelFont, axis.labelFontSize);
    const auto textOf = [this](int row) { return format::fixed(valueOfRow(row), scale.decimals); };

    const qreal gap = 0.5 * axis.labelFontSize;
    // All rows have the same number of decimals, so the longest text is at one end of the scale,
    // and measuring the first and last row is enough.
    left += Helper::FindTextWidth(labelFont, longest({textOf(scale.numberOfSteps), textOf(1)})) + gap;
    for (int row = 1; row <= scale.numberOfSteps; ++row)
        yAxisItemList.append({textOf(row), labelFont, axis.labelColor, {left, 0}, {1, 0.5}});
    left += gap;
}

void AxisChart::InitXAxisTitle()
{
    const X_Axis& axis = options.xAxis;
    if (!axis.enableTitle)
        return;
    const qreal height = 1.2 * axis.titleFontSize;
    // Halfway between the margins: 400 wide with 60 on the left and 20 on the right gives 220.
    const QPointF middle((size.width() + left - right) / 2, bottom + height / 2);
    titles.append({axis.title, font(axis.titleFont, axis.titleFontSize), axis.titleColor, middle});
    bottom += height;
}

// Walks the categories and labels one whenever the room taken by the last label is used up. At
// font size 20 a label takes 25, so columns 10 wide leave 15, 5, then -5, and every third is
// labelled. With a manual skip of 2 the count runs 1, 0, -1, again every third. The first category
// is always labelled.
QStringList AxisChart::labelledCategories() const
{
    const X_Axis& axis = options.xAxis;
    const bool automatic = axis.manuallySkip < 0;
    QStringList labelled;
    qreal room = 0;
    for (const QString& category : seriesData.categories) {
        room -= automatic ? xAxisRect.width() / categoryCount() : 1;
        if (room < 0 || labelled.isEmpty()) {
            labelled.append(category);
            room = automatic ? 1.25 * axis.labelFontSize : axis.manuallySkip;
        }
    }
    return labelled;
}

void AxisChart::InitXAxisLabel()
{
    const X_Axis& axis = options.xAxis;
    const QFont labelFont = font(axis.labelFont, axis.labelFontSize);
    const qreal widest = Helper::FindTextWidth(labelFont, longest(seriesData.categories));
    const qreal width = std::max(0.0, size.width() - left - right);
    // Labels need a fifth more than their width: 12 of them, 40 wide, need 576, and on a narrower
    // axis they slant.
    useLongLabel = widest * 1.2 * categoryCount() > width;
    const bool slanting = useLongLabel && !axis.forceHorizontalLabel;

    // Slanted by 45 degrees, a text rises by about 0.71 of its length, hence the 0.75. The
    // rectangle must be set before labelledCategories(), which reads its width.
    xAxisRect = {left, bottom, width, slanting ? 0.75 * widest + axis.labelFontSize : 1.6 * axis.labelFontSize};
    bottom += xAxisRect.height();

    const QStringList labelled = labelledCategories();
    const qreal foot = bottom - axis.tickLength;
    const auto tick = [&](qreal x) { return Stroke{{x, bottom, x, foot}, axis.tickWidth, axis.tickColor}; };
    for (const QString& category : labelled) {
        // The axis is divided among the labels, not the categories: three labels on 300 are
        // centred at 50, 150 and 250.
        const qreal each = width / qreal(labelled.size());
        const qreal x = left + each * qreal(xAxisItemList.size());
        const QPointF pivot = slanting ? QPointF(1, 0.5) : QPointF(0.5, 1);
        const Caption label{category, labelFont, axis.labelColor, {x + each / 2, foot}, pivot, slanting ? 45.0 : 0.0};
        xAxisItemList.append({label, tick(x), tick(x + each)});
    }
}

QLineF AxisChart::across(qreal ratio) const
{
    return {0, ratio * chartRect.height(), chartRect.width(), ratio * chartRect.height()};
}

void AxisChart::InitHorizontalGridLine()
{
    const Y_Axis& axis = options.yAxis;
    for (int row = 1; row <= scale.numberOfSteps; ++row) {
        // Compared with a tolerance of a hundredth of a step, since row values are floats and may
        // miss the zero line slightly.
        const bool major = std::abs(valueOfRow(row) - scale.zeroLine) < scale.stepSize / 100;
        horizontalGridItemList.append({across(edgeOfRow(row)), major ? axis.gridLineWidth : axis.minorGridLineWidth,
                                       major ? axis.gridLineColor : axis.minorGridLineColor});
    }
}

void AxisChart::InitHorizontalThresholdLine()
{
    const ThresholdLine& wanted = options.thresholdLine;
    const float value = wanted.horizontalThresholdValue;
    // A value outside the scale would be drawn beyond the plot area, so it gets no line.
    if (wanted.enableHorizontalLine && scale.minRange <= value && value <= scale.maxRange)
        thresholdLine = Stroke{across(scale.ratioOf(value)), wanted.horizontalLineWidth, wanted.horizontalLineColor};
}

} // namespace Tavrillo
