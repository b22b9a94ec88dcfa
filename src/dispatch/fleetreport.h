#pragma once

#include "core/records/account.h"
#include "core/requests/xml.h"

#include <optional>

/// The records that a fleet update changes in place.
struct FleetLists {
    QList<UserTruck> trucks;
    QList<Drivers> drivers;
};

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

    /// Writes the values of the report's columns into the records; a list's records of other ids stay as they are.
    void applyTo(UserDB& user) const;
    void applyTo(Company& company) const;
    void applyTo(FleetLists& fleet) const;
};
