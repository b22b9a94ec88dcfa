/*
 * Works out truck figures and their wording from catalogue values, the server's clock and the unit
 * setting.
 */
#include "core/records/catalogue.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"

float Truck::getTruckCapacity(float size)
{
    // These sizes are exact in a float, so == finds them; another size, such as 24, is taken as
    // its own tonnage.
    constexpr std::pair<float, float> tonnesByClass[] = {{0, 23}, {7.5, 3.5}, {12, 6}, {18, 10}};
    for (const auto& [sizeClass, tonnes] : tonnesByClass) {
        if (size == sizeClass)
            return tonnes;
    }
    return size;
}

QString Truck::getConsumtion(float base_consum, float tone_consum, float size)
{
    const float litres = getTruckCapacity(size) * tone_consum + base_consum;
    return (ENV::metric ? format::plain(litres) : format::fixed(235.215F / litres, 2)) + " " + labels::consUnit;
}

QString Truck::getNextControl(qint64 timestamp)
{
    const qint64 left = timestamp - GLOBAL::server_time;
    const auto started = [left](int unit, const QString& word) {
        // Rounds up: 90000 seconds left give 2 days, while exactly 86400 fall to the next unit and
        // give 24 hours.
        return QString::number((left + unit - 1) / unit) + " " + word;
    };
    if (left > 86400)
        return started(86400, labels::days);
    if (left > 3600)
        return started(3600, labels::hours);
    return left <= 30 ? labels::now : started(60, labels::minutes);
}

float Truck::getTruckLoadPower(float cc, int hp, int confort, int rating)
{
    // confort / 2 is a whole-number division, so 11 counts as 5.
    return (cc * 900 + float(hp) * 19) / 100 * float(100 - confort / 2) / 1000 + float(rating) - 2;
}
