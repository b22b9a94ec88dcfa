/*
 * Draws a built chart with QPainter. paintChart first flips the painter so that y grows upwards as
 * in the chart's geometry, draws the titles, and then picks the pie or the axis chart by the
 * object's actual type. Both move the origin on, to the pie's centre or to the plot area's lower
 * left corner, so what is measured from the whole chart has to be drawn before that. The order of
 * calls is also the stacking order. The painter's transform and hints are left changed, so a
 * caller that goes on drawing must save and restore them.
 */
#include "finance/chart/chartpainter.h"

#include "finance/chart/barchart.h"
#include "finance/chart/linechart.h"
#include "finance/chart/piechart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace Tavrillo {
namespace {

void draw(QPainter& painter, const Stroke& stroke)
{
    // A flat cap ends the line exactly at its end points, where QPen's default would add half the
    // width at either end.
    painter.setPen(QPen(stroke.color, stroke.width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(stroke.line);
}

void draw(QPainter& painter, const Caption& caption, const QColor& outline = {})
{
    const QSizeF size = caption.size();
    const QFontMetricsF metrics(caption.font);
    // The path is built with y downwards. For a pivot of 0.5, an ascent of 12 and a descent of 4
    // the baseline lies 4 below the position, so the text reaches 8 to either side of it.
    const qreal middle = (caption.pivot.y() - 0.5) * size.height();
    QPainterPath text;
    text.addText(-caption.pivot.x() * size.width(), middle + (metrics.ascent() - metrics.descent()) / 2, caption.font,
                 caption.text);
    // The flip is applied to the text first, then the turn, then the move. It undoes the painter's
    // own flip, without which the letters would stand on their heads.
    text =
        QTransform().translate(caption.position.x(), caption.position.y()).rotate(caption.turn).scale(1, -1).map(text);
    // Stroked before the fill, which covers the inner half of the 2 wide outline.
    if (outline.isValid())
        painter.strokePath(text, QPen(outline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(text, caption.color);
}

void drawPie(QPainter& painter, const PieChart& pie)
{
    const PieChartOption& option = pie.options.plotOptions.pieChartOption;
    const auto square = [&](float fraction) {
        const qreal radius = std::clamp(fraction, 0.F, 1.F) * pie.pieSize / 2;
        return QRectF(-radius, -radius, 2 * radius, 2 * radius);
    };
    const QRectF outer = square(option.outerSize);
    // The hole is held to the outer edge, so the ring cannot turn inside out.
    const QRectF inner = square(std::min(option.innerSize, option.outerSize));

    painter.translate(pie.chartRect.center());
    for (const Slice& slice : pie.circleList) {
        // With y upwards, the painter's angles run clockwise from the right.
        const qreal from = slice.start - 90;
        // A first slice with a share of 0.25 runs from -90 to 0, which is from the top to the
        // right. A hidden slice has a share of 0 and encloses nothing.
        const qreal sweep = slice.share * 360;
        QPainterPath ring;
        ring.arcMoveTo(outer, from);
        ring.arcTo(outer, from, sweep);
        // Without a hole the slice closes through the centre; otherwise it runs back along the
        // inner edge.
        if (inner.isEmpty())
            ring.lineTo(0, 0);
        else
            ring.arcTo(inner, from + sweep, -sweep);
        painter.fillPath(ring.translated(slice.direction * option.itemDistance), slice.color);
    }
    const Label& label = pie.options.label;
    // A second pass, so that no slice covers a neighbour's label or line.
    for (const Slice& slice : pie.circleList) {
        if (slice.line)
            draw(painter, *slice.line);
        if (slice.labelled)
            draw(painter, slice.label, label.displayOutline ? label.outlineColor : QColor());
    }
}

void drawBars(QPainter& painter, const BarChart& chart)
{
    for (const BarChartItem& item : chart.itemList) {
        for (const Bar& bar : item.barList) {
            if (bar.show)
                painter.fillRect(bar.rect, bar.color);
        }
    }
}

void drawLines(QPainter& painter, const LineChart& chart)
{
    const qreal radius = chart.options.plotOptions.lineChartOption.pointSize / 2;
    // A segment is drawn before the points at both its ends, since it is stored with the earlier
    // category.
    for (const LineChartItem& item : chart.itemList) {
        for (const Stroke& segment : item.lineList)
            draw(painter, segment);
        painter.setPen(Qt::NoPen);
        // The first series' point lies on top.
        for (auto point = item.pointList.rbegin(); point != item.pointList.rend(); ++point) {
            painter.setBrush(point->color);
            if (point->show)
                painter.drawEllipse(point->position, radius, radius);
        }
    }
}

void drawPlot(QPainter& painter, const AxisChart& chart, int highlighted)
{
    for (const Caption& label : chart.yAxisItemList)
        draw(painter, label);
    for (const XAxisItem& item : chart.xAxisItemList) {
        draw(painter, item.label);
        draw(painter, item.tickLeft);
        draw(painter, item.tickRight);
    }

    // With y upwards, topLeft() is the lower left corner.
    painter.translate(chart.chartRect.topLeft());
    const auto* lines = dynamic_cast<const LineChart*>(&chart);
    if (lines) {
        for (auto shade = lines->itemShadeList.rbegin(); shade != lines->itemShadeList.rend(); ++shade)
            painter.drawImage(QRectF({}, chart.chartRect.size()), *shade);
    }
    for (const Stroke& line : chart.horizontalGridItemList)
        draw(painter, line);
    // Lies over the shades and the grid but under the bars or lines.
    if (highlighted >= 0)
        painter.fillRect(chart.columnOf(highlighted), chart.options.plotOptions.itemHighlightColor);
    if (lines)
        drawLines(painter, *lines);
    else
        drawBars(painter, static_cast<const BarChart&>(chart));
    if (chart.thresholdLine)
        draw(painter, *chart.thresholdLine);
}

} // namespace

void paintChart(QPainter& painter, const ChartBase& chart, int highlighted)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(0, chart.size.height());
    painter.scale(1, -1);
    for (const Caption& title : chart.titles)
        draw(painter, title);
    // The casts without a check, here and in drawPlot, rely on pie, bar and line being the only
    // kinds; a new one needs its own branch.
    if (const auto* pie = dynamic_cast<const PieChart*>(&chart))
        drawPie(painter, *pie);
    else
        drawPlot(painter, static_cast<const AxisChart&>(chart), highlighted);
}

} // namespace Tavrillo
