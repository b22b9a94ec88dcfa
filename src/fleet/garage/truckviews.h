#pragma once

#include "fleet/figures.h"

/// A row of the garage's list.
struct eachOwnTruck {
    ROW(eachOwnTruck)
    FIELD(int, id)
    FIELD(int, model)
    FIELD(QString, paint)
    FIELD(QString, name)
    FIELD(QString, registerPlate)
    FIELD(int, rating)
    FIELD(bool, forCity)
    FIELD(int, trailerType)
    FIELD(crewView, driver1)
    FIELD(crewView, driver2)
    FIELD(bool, home)
    FIELD(QString, km)
    FIELD(QString, timeRemaining) ///< Empty while it is free.

    static eachOwnTruck of(const UserTruck& truck);
};

/// Where a truck stands, or the leg that it is on. Each end of a leg is a city or, for a city truck, a company's logo.
struct whereabouts {
    ROW(whereabouts)
    FIELD(bool, onRoute)
    FIELD(QString, currentCity)
    FIELD(bool, unload)
    FIELD(QString, fromCity)
    FIELD(QString, toCity)
    FIELD(QString, cityCompanyFrom)
    FIELD(QString, cityCompanyTo)
    FIELD(double, progress)
    FIELD(QString, remaining_distance)
};

/// All that the details show of a truck.
struct truckDetails {
    ROW(truckDetails)
    FIELD(eachOwnTruck, truck)
    FIELD(QString, odometer)
    FIELD(QString, consumption)
    FIELD(QString, engine)
    FIELD(QString, capacity)
    FIELD(QString, city)
    FIELD(QString, next_control)
    FIELD(QString, plate)
    FIELD(whereabouts, where)
    FIELD(trailerView, trailer)
    FIELD(QString, blockReason)
    FIELD(QString, waitingTime) ///< Empty while it is free.

    static truckDetails of(const UserTruck& truck);
};
