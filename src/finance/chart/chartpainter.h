#pragma once

class QPainter;

namespace Tavrillo {

class ChartBase;

/// Draws all but the legend and the tooltip, with the chart's top left corner at the painter's origin.
/// `highlighted` is a category, or -1.
void paintChart(QPainter& painter, const ChartBase& chart, int highlighted);

} // namespace Tavrillo
