/*
 * Describes the sample data to make: its categories, its number of series and the range of its
 * values.
 */
#pragma once

#include "finance/chart/seriesdata.h"

#include <QRandomGenerator>

namespace Tavrillo {

enum class CategoryType { Week, Week_short, Month, Time_15, Time_30, Time_60, Custom };

/// Made-up values, for trying a chart out.
struct DataGenerator {
    SeriesData generate();
    void RegenerateRandomData(SeriesData& data);

    CategoryType cateType = CategoryType::Week;
    QStringList customCategory;
    int numberOfSeries = 1;
    QString seriesBaseName = "Series";
    float minValue = 0;
    float maxValue = 100;
    // The seed is fixed, so a fresh generator repeats the same values.
    QRandomGenerator random{1};
};

} // namespace Tavrillo
