#pragma once

#include "core/records/fleet.h"
#include "core/screens/rows.h"

/// What a row shows of a truck. A flag named after a control says whether that control is shown.
struct truckView {
    ROW(truckView)
    FIELD(int, id)
    FIELD(int, model)
    FIELD(QString, paint)
    FIELD(int, trailerType)
    FIELD(QString, backdrop)
    FIELD(QString, plate)
    FIELD(QString, revision)
    FIELD(bool, revisionUrgent)
    FIELD(QString, cargo)
    FIELD(QString, revenue)
    FIELD(QString, speed)
    FIELD(QString, fuel)
    FIELD(bool, fuelLow)

    // An empty seat has no portrait.
    FIELD(QString, driver1)
    FIELD(QString, driver2)
    FIELD(int, driver1Rating)
    FIELD(int, driver2Rating)
    FIELD(double, driver1Fatigue)
    FIELD(double, driver2Fatigue)
    FIELD(bool, fragile)
    FIELD(bool, danger)

    FIELD(bool, onRoute)
    /// Where it stands, or where its leg began.
    FIELD(QString, city)
    FIELD(QString, country)
    FIELD(QString, toCity)
    FIELD(QString, toCountry)
    /// The logo of a city truck's customer, in the place of the city at that end.
    FIELD(QString, cityCompanyFrom)
    FIELD(QString, cityCompanyTo)
    FIELD(QString, distance)
    FIELD(double, progress)
    FIELD(int, style)
    FIELD(QString, drivingStyle)
    FIELD(bool, hometown)
    FIELD(bool, mayUnload)
    FIELD(bool, damaged)

    FIELD(bool, busy)
    FIELD(QString, skipTimeRemaining)
    FIELD(QString, busyReason)
    FIELD(bool, loadBtn)
    FIELD(bool, unloadBtn)
    FIELD(bool, routeBtn)
    FIELD(bool, emergencyBtn)
    FIELD(bool, returnHome)
    FIELD(bool, drive_start)
    FIELD(bool, drive_stop)
    FIELD(bool, drive_reverse)

    FIELD(bool, selected)
};

/// The three lists that show trucks. Their rows differ in small ways.
enum class TruckRow { Own, Premium, Map };

truckView viewOf(const UserTruck& truck, TruckRow row);
