/*
 * Connects the chart layouts to Qt Quick. UpdateChart() builds a new layout from the current
 * options, data and size, and present() passes its legend to QML and has the canvas repainted.
 * Pointing at the item only changes the highlighted category, without a rebuild. Layouts count y
 * upwards and the item downwards, so positions are converted on the way in and out.
 */
#include "finance/chart/chart.h"

#include "finance/chart/barchart.h"
#include "finance/chart/chartpainter.h"
#include "finance/chart/linechart.h"
#include "finance/chart/piechart.h"

#include <QPainter>

namespace Tavrillo {

/// An item of its own, because the plot area and the labels may reach beyond the chart's edges.
class Chart::Canvas : public QQuickPaintedItem {
public:
    explicit Canvas(Chart* owner) : QQuickPaintedItem(owner), owner_(owner) {}

    void paint(QPainter* painter) override
    {
        // Undoes the canvas's own offset, so that painting uses the chart item's origin: a canvas
        // at -32, -32 shifts by 32, 32.
        painter->translate(-position());
        if (owner_->chart)
            paintChart(*painter, *owner_->chart, owner_->highlighted_);
    }

private:
    const Chart* owner_;
};

Chart::Chart(QQuickItem* parent) : QQuickItem(parent), canvas_(new Canvas(this)) {}

void Chart::UpdateChart()
{
    switch (chartType) {
    case ChartType::PieChart:
        chart = std::make_unique<PieChart>(options, seriesData, size());
        break;
    case ChartType::BarChart:
        chart = std::make_unique<BarChart>(options, seriesData, size());
        break;
    case ChartType::LineChart:
        chart = std::make_unique<LineChart>(options, seriesData, size());
        break;
    }
    chart->UpdateChart();
    present();
}

void Chart::present()
{
    constexpr qreal overhang = 32;
    // The old index may not exist in the new chart, and toolTip() relies on this reset.
    highlighted_ = -1;
    legendEntries.show(chart ? chart->legendList : QList<LegendItem>(), [](const LegendItem& item) {
        return legendEntry{item.text, item.size, item.iconColor, item.textColor};
    });
    // Whole pixels around both the item and the plot area: an item of 400 by 300 that holds its
    // plot gets a canvas from -32, -32 to 432, 332.
    const QRect painted = (boundingRect() | plot()).adjusted(-overhang, -overhang, overhang, overhang).toAlignedRect();
    canvas_->setPosition(painted.topLeft());
    canvas_->setSize(painted.size());
    canvas_->update();
    emit changed();
}

void Chart::updateLegend(int index)
{
    if (index >= 0 && index < seriesData.series.size())
        seriesData.series[index].show = !seriesData.series[index].show;
    UpdateChart();
}

void Chart::pointAt(QPointF point)
{
    // A pie chart, or no chart yet, has no axes and so highlights nothing.
    const auto* axes = dynamic_cast<const AxisChart*>(chart.get());
    const int category = axes ? axes->categoryAt({point.x(), height() - point.y()}) : -1;
    // Repaints only when the category changes, not with each movement inside the same column.
    if (std::exchange(highlighted_, category) != category) {
        canvas_->update();
        emit changed();
    }
}

legendLook Chart::legend() const
{
    if (!chart)
        return {};
    const Legend& legend = chart->options.legend;
    return {
        flipped(chart->legendRect), legend.setVertical,   chart->font(legend.font, legend.fontSize), legend.fontSize,
        legend.backgroundColor,     legend.highlightColor};
}

toolTipLook Chart::toolTip() const
{
    if (highlighted_ < 0 || !chart->options.toolTip.enable)
        return {};
    const ToolTip& tip = chart->options.toolTip;
    // The cast holds because only pointAt() sets an index of 0 or more, and only for a chart with
    // axes.
    return {static_cast<const AxisChart&>(*chart).toolTipText(highlighted_), chart->font(tip.font, tip.fontSize),
            tip.fontColor, tip.backgroundColor};
}

QRectF Chart::plot() const
{
    return chart ? flipped(chart->chartRect) : QRectF();
}

// The lower edge becomes the upper one: at height 300, a rectangle at y 40 and 200 tall moves to y
// 60.
QRectF Chart::flipped(const QRectF& rect) const
{
    return {rect.x(), height() - rect.y() - rect.height(), rect.width(), rect.height()};
}

void Chart::componentComplete()
{
    QQuickItem::componentComplete();
    // The first build waits until QML has set the properties; until then geometryChange() finds no
    // chart and skips its rebuild.
    UpdateChart();
}

void Chart::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (chart && now.size() != before.size())
        UpdateChart();
}

} // namespace Tavrillo
