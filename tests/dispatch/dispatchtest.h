/*
 * Turns truck ids and city names into the control names that dispatcher tests tap and read.
 */
#pragma once

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "tests/support/gametest.h"

/// The path of a control in a truck's row.
inline QString inRow(int truck, const QString& name)
{
    return QString("ActiveTruck%1/%2").arg(truck).arg(name);
}

// The name has to be among the cities of the current region, as the entry found is read without a
// check.
inline int cityNamed(const QString& name)
{
    return std::ranges::find(ENV::cities, name, &City::name)->id;
}

inline QString markerOf(const QString& city)
{
    return "marker" + QString::number(cityNamed(city));
}
