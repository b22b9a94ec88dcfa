/*
 * Lists countries, then the cities of one country, then the jobs of one city. printLocations()
 * starts each list afresh by dropping the selected city and its jobs, and select() fetches jobs
 * that printTransports() sorts and shows. The selected city and the pending request are always
 * reset together, through clearTransports().
 */
#include "dispatch/jobs/browsetab.h"

#include "core/global.h"
#include "core/session/countries.h"
#include "core/session/env.h"

void dispatcher_transports::printAllCountries()
{
    QList<eachInfoCity> rows;
    for (const auto& country : countries::all())
        rows.append({country.label, country.name});
    printLocations({}, rows);
}

void dispatcher_transports::printCities(const QString& country)
{
    QList<eachInfoCity> rows;
    for (const auto& city : countries::citiesOf(country))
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
    // Choosing the same city again sends no second request while its jobs are loading or shown.
    if (city == selectedCity_)
        return;
    clearTransports();
    // Must follow clearTransports(), which sets the selected city to 0.
    selectedCity_ = city;
    // A failed request sets the selected city back to 0. Otherwise the check at the top would turn
    // down another try at the same city.
    GLOBAL::online("getTransports", ENV::URL_LOGISTICS, {{"city_from", city}}, "select")
        .loads(loading_)
        .then(this, [this](const Reply& reply) { printTransports(reply); })
        .failed(this, [this](const Reply&) { selectedCity_ = 0; });
    refresh();
}

void dispatcher_transports::printTransports(const Reply& response)
{
    auto jobs = Transport::storeJson(response);
    // Sorting comes before visibleJobs(), which keeps the order it is given, so the partnership's
    // jobs and the open ones are each sorted by distance.
    std::ranges::stable_sort(jobs, {}, &Transport::distance);
    cargos.show(visibleJobs(jobs), [](const Transport& job) { return viewOf(job, selection()); });
}
