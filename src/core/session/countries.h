#pragma once

#include "core/records/catalogue.h"

/// The city catalogue as the player browses it: by country, in the device's text order.
namespace countries {

struct Country {
    QString name;  ///< As the catalogue has it.
    QString label; ///< The region "us" lists states, as "USA/Ohio".
    QString flag;  ///< A picture's name.
};

/// In the region "us", Canada and Mexico come first.
QList<Country> all();
QList<City> citiesOf(const QString& country);
/// The globe stands in for a flag that has not been drawn.
QString flagOf(const City& city);

} // namespace countries
