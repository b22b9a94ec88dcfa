#pragma once

#include <QStringList>

/// The chart widget: a pie, bar or line chart of named series of numbers.
namespace Tavrillo {

struct Data {
    QString name;
    float value = 0;
    /// A hidden value keeps its place in its series.
    bool show = true;
};

struct Series {
    /// The value for a category; 0 where the series has none.
    Data at(qsizetype category) const { return data.value(category, {"None"}); }

    QString name;
    /// One value for each category. The legend and the pie read only the first.
    QList<Data> data;
    bool show = true;
};

struct SeriesData {
    QList<Series> series;
    QStringList categories;
};

enum class ChartType { PieChart, BarChart, LineChart };

} // namespace Tavrillo
