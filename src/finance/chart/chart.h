#pragma once

#include "core/screens/screen.h"
#include "finance/chart/chartbase.h"

#include <QQuickPaintedItem>

struct legendEntry {
    ROW(legendEntry)
    FIELD(QString, text)
    FIELD(QSizeF, size)
    FIELD(QColor, iconColor)
    FIELD(QColor, textColor)
};

struct legendLook {
    ROW(legendLook)
    FIELD(QRectF, rect)
    FIELD(bool, vertical)
    FIELD(QFont, font)
    FIELD(int, fontSize)
    FIELD(QColor, backgroundColor)
    FIELD(QColor, highlightColor)
};

struct toolTipLook {
    ROW(toolTipLook)
    FIELD(QString, text) ///< Empty while it is hidden.
    FIELD(QFont, font)
    FIELD(QColor, fontColor)
    FIELD(QColor, backgroundColor)
};

namespace Tavrillo {

/// Builds and paints the chart of its kind from its data and options. ChartView adds the legend and the tooltip.
class Chart : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Chart)

public:
    explicit Chart(QQuickItem* parent = nullptr);

    /// Changes to these show with the next UpdateChart().
    ChartType chartType = ChartType::PieChart;
    Options options;
    SeriesData seriesData;

    ROWS(legendEntry, legendEntries);
    SHOWN(legendLook, legend);
    SHOWN(toolTipLook, toolTip);
    SHOWN(QRectF, plot);

    void UpdateChart();
    /// Hides a series, or shows it again.
    Q_INVOKABLE void updateLegend(int index);
    /// Highlights the category at this point of the item, or none.
    Q_INVOKABLE void pointAt(QPointF point);

signals:
    void changed();

private:
    class Canvas;

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void present();
    /// From the chart's coordinates to the item's, whose y grows downwards.
    QRectF flipped(const QRectF& rect) const;

    std::unique_ptr<ChartBase> chart;
    QQuickPaintedItem* canvas_;
    int highlighted_ = -1;
};

} // namespace Tavrillo
