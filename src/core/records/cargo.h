/*
 * Holds what the server tells about cargo: distances, jobs, stored batches, demand, local
 * companies and partnership contracts. Each record builds its own list from a reply with
 * storeJson(). Distance, Transport and PartContract read a list at a fixed path; the other three
 * go through looseList() in cargo.cpp, which also takes a list nested in another or held as JSON
 * text.
 */
#pragma once

#include "core/requests/json.h"

/// The distance from the city asked about to another.
struct Distance {
    // Only the far end is kept, so the caller has to remember the city it asked about.
    RECORD(Distance)
    FIELD(int, to)
    FIELD(int, distance)

    static QList<Distance> storeJson(const Json& response) { return response.list<Distance>("data.distances"); }
};

/// A job on offer.
struct Transport {
    // Sprites::getGraphicTrailers() can turn trailers into icons: "04" gives tarpaulin and tank.
    RECORD(Transport)
    FIELD(int, id)
    FIELD(QString, cargo)
    FIELD(int, from_id)
    FIELD(int, to_id)
    FIELD(QString, to_name)
    FIELD(int, distance)
    FIELD(float, price)
    FIELD(int, cantity)
    FIELD(int, total_cantity)
    FIELD(int, weight_pal)
    FIELD(int, weight_vol)
    FIELD(QString, trailers) ///< One digit for each kind of trailer allowed.
    FIELD(QString, load_type)
    FIELD(int, fragile)
    FIELD(int, danger)
    FIELD(int, oversized)
    FIELD(qint64, expire)
    FIELD(int, part_id)

    static QList<Transport> storeJson(const Json& response) { return response.list<Transport>("data.transports"); }
};

/// A batch of cargo in the company's warehouse.
struct Warehouse {
    // In data.cargos, [[a, b]] is opened to a and b, since its one item is itself an array; [a]
    // stays as it is when a is an object.
    RECORD(Warehouse)
    FIELD(int, id)
    FIELD(int, location_id)
    FIELD(int, company_id)
    FIELD(QString, company_name)
    FIELD(int, cargo_id)
    FIELD(QString, cargo_name)
    FIELD(QString, load_type)
    FIELD(int, volume)
    FIELD(float, weight)
    FIELD(int, pal)
    FIELD(qint64, expire)
    FIELD(int, distance)

    static QList<Warehouse> storeJson(const Json& response);
};

/// A local company's demand for a cargo.
struct CompanyDemand {
    // The list is data itself, not a key below it, and LocalCompany uses the same path, so the
    // caller must pick the type that matches its request.
    RECORD(CompanyDemand)
    FIELD(int, company_id)
    FIELD(QString, company_name)
    FIELD(int, city)
    FIELD(int, far_city)
    FIELD(int, cargo_id)
    FIELD(QString, cargo_name)
    FIELD(int, max)
    FIELD(float, available)
    FIELD(QString, load_type)
    FIELD(int, weight_pal)
    FIELD(int, weight_vol)
    FIELD(QString, trailers)
    FIELD(int, fragile)
    FIELD(int, danger)
    FIELD(float, price)

    static QList<CompanyDemand> storeJson(const Json& response);
};

/// A company of a city.
struct LocalCompany {
    RECORD(LocalCompany)
    FIELD(int, company_id)
    FIELD(QString, company_name)

    static QList<LocalCompany> storeJson(const Json& response);
};

/// A partnership's contract, or its auction.
struct PartContract {
    // Amounts differ in type from Transport: cantity is a float here, not an int, and cantity_left
    // is a text.
    RECORD(PartContract)
    FIELD(int, id)
    FIELD(QString, cargo)
    FIELD(int, from_id)
    FIELD(QString, from_name)
    FIELD(int, to_id)
    FIELD(QString, to_name)
    FIELD(int, distance)
    FIELD(qint64, earnings)
    FIELD(qint64, penalty)
    FIELD(float, cantity)
    FIELD(int, weight_pal)
    FIELD(int, weight_vol)
    FIELD(QString, trailers)
    FIELD(QString, load_type)
    FIELD(int, fragile)
    FIELD(int, danger)
    FIELD(int, oversized)
    FIELD(qint64, start_date)
    FIELD(qint64, end_date)
    FIELD(int, level)
    FIELD(int, last_bidder)
    FIELD(int, part_won)
    FIELD(int, transport_id)
    FIELD(int, result)
    FIELD(QString, cantity_left)

    static QList<PartContract> storeJson(const Json& response) { return response.list<PartContract>("data.contracts"); }
};
