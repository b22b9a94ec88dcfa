/*
 * Fills one list in two stages, first with countries and then with the cities of the country that
 * was picked, and sends the picked city together with the company name. select() tells the stages
 * apart by the row itself: a country row has its country filled in, a city row has an id of at
 * least 1. The reply then either replaces the player's data, for a new company, or adjusts it in
 * place, for a move.
 */
#include "startup/company/selectcitypanel.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/session/countries.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"

namespace {

void foundCompany(const Reply& reply)
{
    User::me = UserDB::storeWorldJson(reply);
    User::updateCompany();
    if (User::me.tutorial == 0)
        emit entries().getTutorial(0);
}

void moveCompany(const Reply& reply)
{
    const qint64 price = reply.whole("data.krz");
    const int city = reply.integer("data.city_id");
    // The loop compares with the old city, so it must run before company.city_id is overwritten
    // below. Trucks with a transport or a route destination keep their city.
    for (UserTruck& truck : User::trucks) {
        if (truck.city == User::company.city_id && truck.transport_id == 0 && truck.route_destination == 0)
            truck.city = city;
    }
    User::company.company_name = reply.text("data.company_name");
    User::company.city_id = city;
    User::me.diamonds -= price;
}

} // namespace

void SelectCityPanel::printAllCountries()
{
    QList<eachCity> list;
    for (const auto& country : countries::all())
        list.append({country.label, country.flag, 0, country.name});
    print(list, false);
}

void SelectCityPanel::printCities(const QString& country)
{
    QList<eachCity> cities;
    for (const City& city : countries::citiesOf(country))
        cities.append({city.name + " (" + country + ")", countries::flagOf(city), city.id, {}});
    print(cities, true);
}

void SelectCityPanel::print(const QList<eachCity>& list, bool cities)
{
    rows.clear();
    rows.show(list);
    setState(showsCities_, cities);
}

void SelectCityPanel::select(int row)
{
    const eachCity chosen = rows.all().value(row);
    if (!chosen.country.isEmpty())
        printCities(chosen.country);
    else if (chosen.city >= 1 && !sending_)
        setCompany(chosen.city);
}

void SelectCityPanel::setCompany(int city)
{
    GLOBAL::online("setCompany", ENV::URL_LOGISTICS, {{"company_name", companyName}, {"city_id", city}}, "selectWait")
        .busy(sending_)
        .then([](const Reply& reply) {
            // A krz of "0" means founding. With "50" the reply goes to moveCompany(), which takes
            // 50 off the diamonds.
            if (reply.text("data.krz") == "0")
                foundCompany(reply);
            else
                moveCompany(reply);
            UI::updateHeader();
        })
        .then(this, [this](const Reply&) { emit closeRequested(); })
        .failed(this, [this](const Reply& reply) {
            if (reply.code() == "close")
                emit closeRequested();
        });
}
