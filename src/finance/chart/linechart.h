#pragma once

#include "finance/chart/chartbase.h"

#include <QImage>

namespace Tavrillo {

struct Point {
    QPointF position;
    QColor color;
    bool show = true;
};

/// One category's points, one for each series, and the segments from them to the next category's.
struct LineChartItem {
    QList<Point> pointList;
    QList<Stroke> lineList;
};

class LineChart : public AxisChart {
public:
    using AxisChart::AxisChart;

    QList<LineChartItem> itemList;
    /// One for each shown series, as large as the plot area. Row 0 is the lowest.
    QList<QImage> itemShadeList;

private:
    void InitCategories() override;
    LineChartItem UpdateItem(int category) const;
    void UpdateLine(LineChartItem& item, const LineChartItem& nextItem) const;
    QImage shadeOf(const Series& series, QColor color) const;
};

} // namespace Tavrillo
