#pragma once

#include "finance/chart/chartbase.h"

namespace Tavrillo {

struct Bar {
    QRectF rect;
    QColor color;
    bool show = true;
};

/// One category's bars, side by side: one for each shown series.
struct BarChartItem {
    QList<Bar> barList;
};

class BarChart : public AxisChart {
public:
    using AxisChart::AxisChart;

    QList<BarChartItem> itemList;

private:
    void InitCategories() override;
    BarChartItem UpdateItem(int category, qreal barWidth) const;
};

} // namespace Tavrillo
