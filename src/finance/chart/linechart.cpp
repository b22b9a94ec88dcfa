/*
 * Turns the series into the points, segments and shades of a line chart, measured from the plot
 * area's lower left corner. InitCategories builds one item for each category and joins it to the
 * one before. When shading is on, each shown series also gets an image that fills the space
 * between its line and the zero line.
 */
#include "finance/chart/linechart.h"

namespace Tavrillo {

void LineChart::InitCategories()
{
    for (int category = 0; category < categoryCount(); ++category) {
        itemList.append(UpdateItem(category));
        // Segments belong to the earlier category, so the last one has none.
        if (category > 0)
            UpdateLine(itemList[category - 1], itemList[category]);
    }
    if (!options.plotOptions.lineChartOption.enableShade)
        return;
    for (qsizetype at = 0; at < seriesData.series.size(); ++at) {
        // Hidden series are skipped, but `at` still counts them, which keeps a shade in its line's
        // colour.
        if (seriesData.series[at].show)
            itemShadeList.append(shadeOf(seriesData.series[at], options.plotOptions.colorOf(at)));
    }
}

LineChartItem LineChart::UpdateItem(int category) const
{
    LineChartItem item;
    for (const Series& series : seriesData.series) {
        const Data data = series.at(category);
        item.pointList.append({{columnOf(category).center().x(), scale.ratioOf(data.value) * chartRect.height()},
                               options.plotOptions.colorOf(item.pointList.size()),
                               series.show && data.show});
    }
    return item;
}

void LineChart::UpdateLine(LineChartItem& item, const LineChartItem& nextItem) const
{
    const qreal width = options.plotOptions.lineChartOption.lineWidth;
    // Both items hold one point for each series, in the same order, so one index serves both.
    for (qsizetype at = 0; at < item.pointList.size(); ++at) {
        if (const Point& from = item.pointList.at(at); from.show)
            item.lineList.append({{from.position, nextItem.pointList[at].position}, width, from.color});
    }
}

QImage LineChart::shadeOf(const Series& series, QColor color) const
{
    QImage shade(int(chartRect.width()), int(chartRect.height()), QImage::Format_ARGB32);
    color.setAlpha(0);
    shade.fill(color);
    color.setAlphaF(options.plotOptions.lineChartOption.shadeTransparency);

    const auto height = float(shade.height());
    // With 400 columns and 4 categories the span is 100, and the first stretch runs from column 50
    // to 149, centre to centre.
    const float span = float(shade.width()) / float(categoryCount());
    const float zero = scale.zeroRatio * height;
    for (int category = 0; category + 1 < categoryCount(); ++category) {
        const float first = scale.ratioOf(series.at(category).value) * height;
        const float slope = (scale.ratioOf(series.at(category + 1).value) * height - first) / span;
        const float start = span * (float(category) + 0.5F);
        for (int column = int(start); column < int(span * (float(category) + 1.5F)); ++column) {
            const float y = first + slope * (float(column) - start);
            // The limits keep each row inside the image, as setPixel requires. The fill lies below
            // the line for values above zero and above it for those below.
            const int highest = std::min(int(std::max(y, zero)), shade.height() - 1);
            const int lowest = std::max(int(std::ceil(std::min(y, zero))), 0);
            // A value right on the zero line would otherwise still paint one row.
            for (int row = lowest; y != zero && row <= highest; ++row)
                shade.setPixel(column, row, color.rgba());
        }
    }
    return shade;
}

} // namespace Tavrillo
