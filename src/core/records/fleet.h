#pragma once

#include "core/requests/json.h"

/// A hired driver, or an offer in the hiring list.
struct Drivers {
    RECORD(Drivers)
    FIELD(int, id)
    FIELD(int, code) ///< Of an offer.
    FIELD(int, photo)
    FIELD(int, truck)
    FIELD(QString, name)
    FIELD(QString, gender)
    FIELD(int, rating)
    FIELD(float, km)
    FIELD(qint64, wage)
    FIELD(int, fragile_license)
    FIELD(int, danger_license)
    FIELD(int, oversized_license)
    FIELD(int, clocks)
    FIELD(float, energy_left)
    FIELD(QString, blocked_reason)
    FIELD(qint64, blocked_finish)

    static Drivers storeDriver(const Json& response, const QString& path);
    static QList<Drivers> storeJson(const Json& response, const QString& customAccess);
};

/// A hired mechanic, or an offer in the hiring list.
struct Mechanics {
    RECORD(Mechanics)
    FIELD(int, id)
    FIELD(int, code) ///< Of an offer.
    FIELD(int, photo)
    FIELD(QString, name)
    FIELD(QString, gender)
    FIELD(int, truck)
    FIELD(int, rating)
    FIELD(float, hours)
    FIELD(int, clocks)
    FIELD(qint64, wage)
    FIELD(QString, blocked_reason)
    FIELD(qint64, blocked_finish)
    FIELD(int, other_mechanics_blocked) ///< How many are busy on the same job.

    static Mechanics storeMechanic(const Json& response, const QString& path);
    static QList<Mechanics> storeJson(const Json& response, const QString& customAccess);
};

/// An owned truck.
struct UserTruck {
    RECORD(UserTruck)
    FIELD(int, id)
    FIELD(int, company_id)
    FIELD(int, truck_id) ///< The model.
    FIELD(QString, truck_name)
    FIELD(QString, plate) ///< Empty while not registered.
    FIELD(int, for_city)
    FIELD(int, driver1)
    FIELD(int, driver2)
    FIELD(int, trailer_id)
    FIELD(int, trailer_type) ///< Never sent: screens copy it from the trailer.
    FIELD(float, size)
    FIELD(int, year)
    FIELD(int, tank)
    FIELD(float, fuel_left)
    FIELD(int, autorefill)
    FIELD(int, confort_rate)
    FIELD(int, rating)
    FIELD(float, km)
    FIELD(qint64, next_control) ///< When the revision expires.
    FIELD(QString, revision)    ///< "part=condition" pairs joined by "|".
    FIELD(QString, damaged)
    FIELD(float, base_consum)
    FIELD(float, tone_consum)
    FIELD(float, cc)
    FIELD(int, power)
    FIELD(int, euro)
    FIELD(QString, repairs)
    FIELD(QString, paint) ///< "alpha|red|green|blue", or empty.
    FIELD(qint64, blocked_finish)
    FIELD(QString, blocked_reason)
    FIELD(qint64, price)
    FIELD(int, transport_id)
    FIELD(QString, transport_cargo)
    FIELD(QString, transport_type) ///< "t" tonnes, "v" volume, "p" pallets, "c" cars.
    FIELD(float, transport_cantity)
    FIELD(float, transport_weight)
    FIELD(qint64, transport_revenue)
    FIELD(int, transport_city)
    FIELD(int, transport_supplier_id)
    FIELD(float, transport_damage)
    FIELD(qint64, transport_load_time)
    FIELD(float, transport_load_distance)
    FIELD(qint64, transport_driving_time)
    FIELD(int, city)              ///< Where it stands, or where it left from.
    FIELD(int, route_destination) ///< 0 while it stands in its city.
    FIELD(int, route_distance)
    FIELD(float, route_remaining)
    FIELD(int, current_speed)
    FIELD(int, driving_style) ///< -1 resting, 0 stopped, 1 economic to 4 very fast.
    FIELD(QString, action)    ///< The step of a supply run, or empty.

    static UserTruck storeTruck(const Json& response, const QString& path);
    static QList<UserTruck> storeJson(const Json& response, const QString& path);
};

/// An owned trailer, or a kind of trailer on sale.
struct UserTrailer {
    RECORD(UserTrailer)
    FIELD(int, id)
    FIELD(int, user_id)
    FIELD(int, company_id)
    FIELD(int, truck_id)
    FIELD(QString, type_name)
    FIELD(int, type)
    FIELD(int, capacity)
    FIELD(int, volume)
    FIELD(int, europal)
    FIELD(qint64, price)
    FIELD(qint64, blocked_finish)
    FIELD(QString, blocked_reason)

    static UserTrailer storeTrailer(const Json& response, const QString& path);
    static QList<UserTrailer> storeJson(const Json& response, const QString& path);
};
