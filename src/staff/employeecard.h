#pragma once

#include "core/records/fleet.h"
#include "core/screens/rows.h"

/// A driver or a mechanic, hired or on offer, as every staff screen shows one.
struct employeeCard {
    ROW(employeeCard)
    FIELD(int, id)
    FIELD(int, code)
    FIELD(QString, name)
    FIELD(QString, portrait)
    FIELD(bool, male)
    FIELD(int, rating)
    FIELD(QString, wage)
    FIELD(QString, experience) ///< The distance driven or the hours worked.
    FIELD(bool, fragile)
    FIELD(bool, danger)
    FIELD(bool, oversized)
    FIELD(bool, busy)
    FIELD(QString, countdown)
    FIELD(QString, reason)
    FIELD(bool, hasTruck)
    FIELD(int, truckModel)
    FIELD(QString, truckPaint)
    FIELD(QString, truckPlate)

    static employeeCard of(const Drivers& driver);
    static employeeCard of(const Mechanics& mechanic);
};
