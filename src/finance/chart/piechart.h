#pragma once

#include "finance/chart/chartbase.h"

namespace Tavrillo {

/// The slice of one series. Its label and line are measured from the centre of the plot area.
struct Slice {
    bool show = false;
    QColor color;
    /// Degrees, clockwise from the top.
    float start = 0;
    float share = 0;
    /// The unit vector through its middle.
    QPointF direction;

    bool labelled = false;
    Caption label;
    std::optional<Stroke> line;
};

class PieChart : public ChartBase {
public:
    using ChartBase::ChartBase;

    /// The side of the pie's square.
    qreal pieSize = 0;
    /// One for each series; none when nothing adds up to a pie.
    QList<Slice> circleList;

private:
    void InitItems() override;
    void UpdateItem(qreal size);
    /// Tells the size at which the label fits into the plot area.
    qreal addLabel(Slice& slice, const QString& name, qreal size) const;
    void placeLabels(qreal size);
    /// `side` is 1 for the right and -1 for the left; `labels` run from the top down.
    void spread(const QList<Caption*>& labels, qreal radius, int side) const;
};

} // namespace Tavrillo
