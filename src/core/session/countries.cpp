/*
 * Derives the list of countries, their cities and their flags from ENV's catalogue, working on
 * copies so that the catalogue keeps its order. In the region "us", cities outside Canada and
 * Mexico count as lying in a state, which decides their place, label and flag.
 */
#include "core/session/countries.h"

#include "core/session/env.h"

#include <QCollator>
#include <QFile>

namespace countries {
namespace {

bool liesInState(const City& city)
{
    return ENV::region() == "us" && city.country != "Canada" && city.country != "Mexico";
}

} // namespace

QList<Country> all()
{
    auto cities = ENV::cities;
    std::ranges::stable_sort(cities, QCollator(), &City::country);
    // Iterators rather than ranges, which clang cannot compile here.
    std::stable_partition(cities.begin(), cities.end(), std::not_fn(liesInState));
    QList<Country> found;
    for (const City& city : std::as_const(cities)) {
        // Comparing with the last entry is enough, because the sort has made neighbours of a
        // country's cities and the partition, which also goes by country, does not split them.
        if (found.isEmpty() || found.last().name != city.country)
            found.append({city.country, (liesInState(city) ? "USA/" : "") + city.country, flagOf(city)});
    }
    return found;
}

QList<City> citiesOf(const QString& country)
{
    auto cities = ENV::cities;
    // The name must match exactly; an unknown one gives an empty list.
    cities.removeIf([&](const City& city) { return city.country != country; });
    std::ranges::stable_sort(cities, QCollator(), &City::name);
    return cities;
}

QString flagOf(const City& city)
{
    const QString flag = "flags/" + (liesInState(city) ? "us" : city.country_short.toLower());
    return QFile::exists(":/art/" + flag + ".svg") ? flag : "start/world";
}

} // namespace countries
