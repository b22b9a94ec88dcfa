/*
 * Makes sample chart data from the settings in DataGenerator. generate() picks the categories,
 * adds numbered series with one empty value for each category, and lets RegenerateRandomData fill
 * them in. That method can also be called alone, to give existing data new values while names and
 * categories stay.
 */
#include "finance/chart/datagenerator.h"

#include <QTime>

namespace Tavrillo {
namespace {

QStringList timesOfDay(int stepMinutes)
{
    QStringList times;
    // A step of 15 gives 96 labels, from 00:00 to 23:45. The step must be above zero, or the loop
    // would not end.
    for (int minute = 0; minute < 24 * 60; minute += stepMinutes)
        times.append(QTime(minute / 60, minute % 60).toString("hh:mm"));
    return times;
}

QStringList categoriesOf(const DataGenerator& generator)
{
    switch (generator.cateType) {
    case CategoryType::Week:
        return {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    case CategoryType::Week_short:
        return {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "PH"};
    case CategoryType::Month:
        return {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    case CategoryType::Time_15:
        return timesOfDay(15);
    case CategoryType::Time_30:
        return timesOfDay(30);
    case CategoryType::Time_60:
        return timesOfDay(60);
    case CategoryType::Custom:
        break;
    }
    return generator.customCategory;
}

} // namespace

SeriesData DataGenerator::generate()
{
    SeriesData data{{}, categoriesOf(*this)};
    for (int number = 1; number <= numberOfSeries; ++number) {
        // Pads to two digits, as in "Series01"; 100 keeps all three.
        data.series.append(
            {seriesBaseName + QString::number(number).rightJustified(2, '0'), QList<Data>(data.categories.size())});
    }
    RegenerateRandomData(data);
    return data;
}

void DataGenerator::RegenerateRandomData(SeriesData& data)
{
    for (Series& series : data.series) {
        // For a range of 20 to 60, a random 0.25 gives 30.
        for (Data& each : series.data)
            each.value = minValue + float(random.generateDouble()) * (maxValue - minValue);
    }
}

} // namespace Tavrillo
