#include "dispatch/jobs/browsetab.h"

#include "core/global.h"
#include "core/session/env.h"

namespace {

bool inTextOrder(const QString& one, const QString& other)
{
    return one.localeAwareCompare(other) < 0;
}

} // namespace

void dispatcher_transports::printAllCountries()
{
    std::ranges::stable_sort(ENV::cities, inTextOrder, &City::country);
    // On the American map every "country" but these two is a state.
    const bool printUS = ENV::region() == "us";
    QList<eachInfoCity> neighbours, others;
    QString lastCountry;
    for (const auto& city : std::as_const(ENV::cities)) {
        if (std::exchange(lastCountry, city.country) == city.country)
            continue;
        if (printUS && (city.country == "Canada" || city.country == "Mexico"))
            neighbours.append({city.country, city.country});
        else
            others.append({(printUS ? "USA/" : "") + city.country, city.country});
    }
    printLocations({}, neighbours + others);
}

void dispatcher_transports::printCities(const QString& country)
{
    auto cities = ENV::cities;
    cities.removeIf([&](const City& city) { return city.country != country; });
    std::ranges::stable_sort(cities, inTextOrder, &City::name);
    QList<eachInfoCity> rows;
    for (const auto& city : cities)
        rows.append({ENV::region() == "us" ? city.name : city.name + " (" + city.country_short + ")", {}, city.id});
    printLocations(country, rows);
}

void dispatcher_transports::printLocations(const QString& country, const QList<eachInfoCity>& rows)
{
    country_ = country;
    clearTransports();
    locations.clear();
    locations.show(rows);
    refresh();
}

void dispatcher_transports::clearTransports()
{
    selectedCity_ = 0;
    loading_.forget();
    cargos.clear();
}

void dispatcher_transports::select(int city)
{
    if (city == selectedCity_)
        return;
    clearTransports();
    selectedCity_ = city;
    GLOBAL::online("getTransports", ENV::URL_LOGISTICS, {{"city_from", city}}, "select")
        .loads(loading_)
        .then(this, [this](const Reply& reply) { printTransports(reply); })
        .failed(this, [this](const Reply&) { selectedCity_ = 0; });
    refresh();
}

void dispatcher_transports::printTransports(const Reply& response)
{
    auto jobs = Transport::storeJson(response);
    std::ranges::stable_sort(jobs, {}, &Transport::distance);
    cargos.show(visibleJobs(jobs), [](const Transport& job) { return viewOf(job, selection()); });
}
