#pragma once

#include "core/records/account.h"
#include "core/requests/xml.h"

#include <optional>

/// A fleet update as plain values. Of each record only the fields of its columns mean anything.
struct FleetReport {
    struct TruckEntry {
        UserTruck values;
        bool hasBlock = false;
        bool hasReason = false;
    };

    QList<UserDB> users;
    QStringList times;
    QList<Company> companies;
    QList<TruckEntry> trucks;
    QList<Drivers> drivers;

    /// The children that each record is read from, and the fields that they fill.
    static const std::span<const xml::Column> userColumns;
    static const std::span<const xml::Column> companyColumns;
    static const std::span<const xml::Column> truckColumns;
    static const std::span<const xml::Column> driverColumns;

    /// Touches nothing shared, so a worker thread may read. Gives nothing for a document that is not well-formed.
    static std::optional<FleetReport> read(const QByteArray& text);
};
