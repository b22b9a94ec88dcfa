#pragma once

#include "core/records/catalogue.h"
#include "core/screens/rows.h"

/// A truck on offer. Only a used one has an engine, a mileage, a year and a price of its own.
struct TruckOffer {
    RECORD(TruckOffer)
    FIELD(int, id)
    FIELD(int, code)
    FIELD(int, truck_id)
    FIELD(int, engine_id)
    FIELD(int, km)
    FIELD(int, year)
    FIELD(qint64, price)
    FIELD(int, city)

    static QList<TruckOffer> storeJson(const Json& response) { return response.list<TruckOffer>("data.trucks"); }
};

/// A tile of the truck strip.
struct eachTruck {
    ROW(eachTruck)
    FIELD(int, truckID)
    FIELD(int, rating)
    FIELD(QString, name)
    FIELD(bool, selected)
};

/// A tile of the engine strip.
struct eachEngine {
    ROW(eachEngine)
    FIELD(int, engineID)
    FIELD(QString, cc)
    FIELD(bool, selected)
};

/// The figures of the offer that is shown. What the offer lacks is an empty text.
struct offerView {
    ROW(offerView)
    FIELD(int, model)
    FIELD(QString, truckName)
    FIELD(int, rating)
    FIELD(QString, year)
    FIELD(QString, km)
    FIELD(QString, fuelTank)
    FIELD(double, comfort)
    FIELD(QString, size)
    FIELD(QString, cantityT)
    FIELD(QString, cantityV)
    FIELD(QString, cantityP)
    FIELD(QString, consumption)
    FIELD(QString, engine)
    FIELD(QString, pollution)
    FIELD(QString, loadPower)
    FIELD(QString, price)

    void printTruckInfos(const Truck& truck, const TruckOffer& offer);
    void printEngineInfos(const Truck& truck, const Engine& variant);
};

/// What a truck of this money price costs in KRZ; nothing for a rating that has no rate.
std::optional<qint64> premiumPrice(qint64 price, int rating);
