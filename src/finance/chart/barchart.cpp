/*
 * Places a group of bars in the middle of each category's column, using the scale and plot area
 * that AxisChart has prepared.
 */
#include "finance/chart/barchart.h"

namespace Tavrillo {

void BarChart::InitCategories()
{
    // Hidden series count too, so hiding one does not widen the others: 600 for 4 categories and 3
    // series allows 50 * 0.9 = 45.
    const qreal limit = xAxisRect.width() / categoryCount() / qreal(seriesData.series.size()) * 0.9;
    const qreal barWidth = std::min<qreal>(options.plotOptions.barChartOption.barWidth, limit);
    for (int category = 0; category < categoryCount(); ++category)
        itemList.append(UpdateItem(category, barWidth));
}

BarChartItem BarChart::UpdateItem(int category, qreal barWidth) const
{
    const auto shown = qreal(std::ranges::count(seriesData.series, true, &Series::show));
    const qreal baseline = scale.zeroRatio * chartRect.height();
    // Bars fill 0.8 of their step, so the last gap is not part of the group: three steps of 45
    // make 126, starting 63 left of the centre.
    qreal x = columnOf(category).center().x() - (shown - 0.2) * barWidth / 2;

    BarChartItem item;
    for (qsizetype at = 0; at < seriesData.series.size(); ++at) {
        if (!seriesData.series[at].show)
            continue;
        const Data data = seriesData.series[at].at(category);
        const qreal height = (scale.ratioOf(data.value) - scale.zeroRatio) * chartRect.height();
        // Values below the zero line give a negative height, which normalized() turns into a
        // proper rectangle hanging down.
        const QRectF rect(x, baseline, 0.8 * barWidth, height);
        item.barList.append({rect.normalized(), options.plotOptions.colorOf(at), data.show});
        x += barWidth;
    }
    return item;
}

} // namespace Tavrillo
