/*
 * Divides a pie among the series by their first values and arranges the labels around it.
 * UpdateItem walks the series clockwise from the top, and each label may reduce the size at which
 * the labels are placed. placeLabels then sets the final positions, has spread() pull apart those
 * that overlap on either side, and adds the connecting lines last, because they end at the labels.
 */
#include "finance/chart/piechart.h"

#include "core/text/format.h"

namespace Tavrillo {
namespace {

/// A series' first value; 0 for one that is not above 0.
Data sliceOf(const Series& series)
{
    const Data first = series.at(0);
    return first.value > 0 ? first : Data{first.name};
}

bool isShown(const Series& series)
{
    return series.show && sliceOf(series).show;
}

} // namespace

void PieChart::InitItems()
{
    UpdateItem(0.9 * std::min(chartRect.width(), chartRect.height()));
}

void PieChart::UpdateItem(qreal size)
{
    pieSize = size;
    float total = 0;
    for (const Series& series : seriesData.series)
        total += isShown(series) ? sliceOf(series).value : 0;
    // Leaves the list empty and avoids dividing by a total of zero.
    if (total <= 0)
        return;

    float angle = 0;
    for (const Series& series : seriesData.series) {
        // Hidden series are appended as well, so the list's length is the series' index and picks
        // its colour.
        Slice slice{isShown(series), options.plotOptions.colorOf(circleList.size())};
        if (slice.show) {
            slice.start = angle;
            slice.share = float(format::share(sliceOf(series).value, total));
            // Converts from clockwise degrees from the top to radians from the right: a start of 0
            // and a share of 0.25 give 45 degrees, up and to the right.
            const float middle = (90 - (angle + slice.share * 180)) / 180 * 3.14159F;
            slice.direction = {std::cos(middle), std::sin(middle)};
            angle += slice.share * 360;
        }
        if (options.label.enable)
            size = addLabel(slice, series.name, size);
        circleList.append(slice);
    }
    if (options.label.enable)
        placeLabels(size);
}

qreal PieChart::addLabel(Slice& slice, const QString& name, qreal size) const
{
    const Label& label = options.label;
    const QPointF at = slice.direction * (size * options.plotOptions.pieChartOption.outerSize / 2 + label.distance);
    // Slices of 1% or less go without a label, as do hidden ones, whose share is 0.
    slice.labelled = slice.share > 0.01F;
    slice.label = {name + ": " + format::fixed(slice.share * 100, 2) + "%", font(label.font, label.fontSize),
                   label.fontColor, at, QPointF(slice.direction.x() > 0 ? 0 : 1, 0.5)};

    const QSizeF taken = slice.label.size();
    const qreal over = std::max(std::abs(at.x()) + taken.width() - chartRect.width() / 2,
                                std::abs(at.y()) + taken.height() - chartRect.height() / 2);
    // The size is a diameter, so a label that sticks out by 10 takes 20 off it.
    return size > 5 && over > 0 ? std::max(0.0, size - 2 * over) : size;
}

void PieChart::placeLabels(qreal size)
{
    const Label& label = options.label;
    if (label.bestFit)
        pieSize = size;
    const qreal edge = size * options.plotOptions.pieChartOption.outerSize / 2;
    const qreal radius = edge + label.distance / 2;

    // Clockwise from the top, the right side is met from the top down but the left side from the
    // bottom up. Prepending gives spread() the same order for both. The pointers lead into
    // circleList, which must not grow while they are in use.
    QList<Caption*> onRight, onLeft;
    for (Slice& slice : circleList) {
        if (!slice.show)
            continue;
        slice.label.position = slice.direction * radius;
        if (slice.direction.x() > 0)
            onRight.append(&slice.label);
        else
            onLeft.prepend(&slice.label);
    }
    spread(onRight, radius, 1);
    spread(onLeft, radius, -1);

    for (Slice& slice : circleList) {
        if (slice.labelled && label.displayLine)
            slice.line = Stroke{{slice.direction * edge, slice.label.position}, label.lineWidth, slice.color};
    }
}

void PieChart::spread(const QList<Caption*>& labels, qreal radius, int side) const
{
    const qreal height = 1.2 * options.label.fontSize;
    // Finds the point at a given height: for a radius of 100 and y of 60, x is 80 to the given
    // side.
    const auto onCircle = [=](qreal y) { return QPointF(side * std::sqrt(std::max(0.0, radius * radius - y * y)), y); };

    // Lies above any label, so the first one stays where it is.
    qreal taken = 9999;
    for (Caption* label : labels) {
        // With a height of 16.8, labels at 50 and 45 are too close, and the second slides along
        // the circle to 33.2.
        if (label->position.y() >= taken - height) {
            const qreal y = taken - height;
            if (side > 0 ? y < -radius : y <= -radius)
                break;
            label->position = onCircle(y);
        }
        taken = label->position.y();
    }

    // Those that were pushed off the bottom push the others back up.
    taken = -9999;
    for (auto each = labels.rbegin(); each != labels.rend(); ++each) {
        QPointF& position = (*each)->position;
        if (position.y() <= taken + height) {
            if (taken + height > radius)
                break;
            position = onCircle(taken + height);
        }
        taken = position.y();
        // Moves the label outwards only after its height is settled, so the spacing is kept.
        position.rx() += side * options.label.distance / 2;
    }
}

} // namespace Tavrillo
