#pragma once

#include "finance/chart/charthelper.h"
#include "finance/chart/chartoptions.h"

#include <QLineF>
#include <QRectF>
#include <optional>

// A built chart is geometry alone; chartpainter.h draws it. Here y grows upwards, so a QRectF's y() is its lower
// edge. The frame is measured from the chart's lower left corner, and what lies in the plot area from that area's.
namespace Tavrillo {

/// A line of text whose `pivot`, in fractions of its size, stands at `position`.
struct Caption {
    QSizeF size() const { return {Helper::FindTextWidth(font, text), 1.2 * font.pixelSize()}; }

    QString text;
    QFont font;
    QColor color;
    QPointF position;
    QPointF pivot{0.5, 0.5};
    /// Degrees, counter-clockwise about the pivot.
    qreal turn = 0;
};

struct Stroke {
    QLineF line;
    qreal width = 0;
    QColor color;
};

struct LegendItem {
    QString text;
    QSizeF size;
    QColor iconColor;
    QColor textColor;
};

struct XAxisItem {
    Caption label;
    Stroke tickLeft, tickRight;
};

/// What the three kinds share: titles and legend, and the plot area in the room that is left.
class ChartBase {
public:
    ChartBase(Options options, SeriesData seriesData, QSizeF size);
    virtual ~ChartBase() = default;

    /// Builds the chart, once. Each step reads the room that those before it have taken.
    void UpdateChart();

    QFont font(const QString& family, int size) const;

    const Options options;
    const SeriesData seriesData;
    const QSizeF size;

    qreal top = 0, bottom = 0, left = 0, right = 0;
    QList<Caption> titles;
    QRectF legendRect;
    QList<LegendItem> legendList;
    QRectF chartRect;

protected:
    virtual void InitAxes() {}
    virtual void InitItems() = 0;

    /// The first of those with the most characters.
    static QString longest(const QStringList& texts);

private:
    void addTitle(const QString& text, const QFont& font, const QColor& color);
    void InitMainTitle();
    void InitSubTitle();
    void InitLegend();
    void InitChartRect();
};

/// The frame of bar and line charts: the value scale, both axes, the grid, and a column for each category.
class AxisChart : public ChartBase {
public:
    using ChartBase::ChartBase;

    /// A category's column of the plot area.
    QRectF columnOf(int category) const;
    /// The category at a point of the chart; -1 for none.
    int categoryAt(QPointF point) const;
    /// Styled text, in which every name is escaped.
    QString toolTipText(int category) const;

    Scale scale;
    bool useLongLabel = false;
    QRectF xAxisRect;
    QList<XAxisItem> xAxisItemList;
    QList<Caption> yAxisItemList;
    QList<Stroke> horizontalGridItemList;
    std::optional<Stroke> thresholdLine;

protected:
    /// The bars or the lines. Runs only with at least one category and one series.
    virtual void InitCategories() = 0;

    int categoryCount() const { return int(seriesData.categories.size()); }

private:
    void InitAxes() override;
    void InitItems() override;

    void InitYAxisTitle();
    void InitYAxisLabel();
    void InitXAxisTitle();
    void InitXAxisLabel();
    void InitHorizontalGridLine();
    void InitHorizontalThresholdLine();

    QStringList labelledCategories() const;
    /// The value at the lower edge of a row, and that edge as a fraction of the height. The top row is 1.
    float valueOfRow(int row) const { return scale.maxRange - scale.stepSize * float(row); }
    qreal edgeOfRow(int row) const { return 1 - qreal(row) / scale.numberOfSteps; }
    QLineF across(qreal ratio) const;
};

} // namespace Tavrillo
