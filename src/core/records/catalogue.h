#pragma once

#include "core/requests/json.h"

/// An engine variant of a truck model.
struct Engine {
    RECORD(Engine)
    FIELD(int, id)
    FIELD(int, truck_id)
    FIELD(float, base_consum)
    FIELD(float, tone_consum)
    FIELD(float, cc)
    FIELD(int, power)
    FIELD(int, euro)
    FIELD(qint64, price) ///< On top of the model's.
};

/// A truck model.
struct Truck {
    RECORD(Truck)
    FIELD(int, id)
    FIELD(QString, name)
    FIELD(int, year_min)
    FIELD(int, year_max)
    FIELD(int, for_city)
    FIELD(int, tank)
    FIELD(QString, mechanic_parts) ///< JSON text, one object per part.
    FIELD(int, fatigue)
    FIELD(qint64, price)
    FIELD(int, rating)
    FIELD(float, size)
    FIELD(int, photo)
    FIELD(int, city_pos)
    FIELD(int, hide)
    FIELD(QList<Engine>, engines)

    static QList<Truck> storeJson(const Json& response) { return response.list<Truck>("data.trucks"); }

    /// The tonnes that a truck of this size class carries.
    static float getTruckCapacity(float size);
    /// The consumption under full load, with its unit.
    static QString getConsumtion(float base_consum, float tone_consum, float size);
    /// The time until a revision expires, in words.
    static QString getNextControl(qint64 timestamp);
    static float getTruckLoadPower(float cc, int hp, int confort, int rating);
};

/// A city on the map.
struct City {
    RECORD(City)
    FIELD(int, id)
    FIELD(QString, name)
    FIELD(QString, country)
    FIELD(QString, country_short)
    FIELD(QString, lat_geo)
    FIELD(QString, long_geo)

    static QList<City> storeJson(const Json& response) { return response.list<City>("data.cities"); }
};

namespace BuildingType {
enum : int {
    Headquarter = 1,
    Garage,
    Dispatcher,
    Training,
    Service,
    FuelStation,
    Partnership,
    Warehouse,
    Accountancy,
    CoffeHouse,
};
} // namespace BuildingType

/// The step that brings a building to `level`.
struct BuildingUpgradesLevels {
    RECORD(BuildingUpgradesLevels)
    FIELD(int, level)
    FIELD(qint64, time)
    FIELD(qint64, money)
    FIELD(int, clockPoints)
    FIELD(QString, mandatoryLevel) ///< "type=>level" of another building, or empty.
};

/// A kind of building.
struct Building {
    RECORD(Building)
    FIELD(int, id)
    FIELD(QString, name)
    FIELD(int, type)
    FIELD(int, mandatory)
    FIELD(QList<BuildingUpgradesLevels>, upgrades)

    static QList<Building> storeJson(const Json& response) { return response.list<Building>("data.buildings"); }
};

/// A game world of a region.
struct worldStore {
    RECORD(worldStore)
    FIELD(int, id)
    FIELD(QString, name)
    FIELD(int, total_users)
    FIELD(int, special)
    FIELD(QString, links) ///< JSON text with its four server addresses.
    FIELD(int, recommended)
    FIELD(int, actived)
    FIELD(QString, title)
    FIELD(QString, description)
};

struct World {
    static QList<worldStore> storeJson(const Json& response) { return response.list<worldStore>("data.worlds.all"); }
};
