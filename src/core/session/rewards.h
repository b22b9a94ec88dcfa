#pragma once

#include "core/records/account.h"

#include <limits>

/// What rewards do to the session. Each source has its own names and units for them, and translates those to these.
/// The header is the caller's to update, since some sources show their prize first.
namespace rewards {

/// One of UserDB::premium_table, premium_speed and premium_drivers.
using Premium = qint64 UserDB::*;

void addMoney(qint64 amount);
void addKrz(qint64 amount);
/// Adds to what is left of the feature, or starts it now.
void extendPremium(Premium feature, qint64 seconds);

void refuelTrucks();
/// Drivers who have more energy than this keep theirs.
void restDrivers(float energy = 100);
/// Moves every truck that is on a route; one that would get there stops just short, for the next update to arrive.
void moveTrucksForward(float km = std::numeric_limits<float>::infinity());

/// These read the record at `path` of a reply.
void addDriver(const Json& reply, const QString& path);
void addTruck(const Json& reply, const QString& path);
/// For a reward of several records, which are all read before any is added.
void add(const Drivers& driver);
void add(const UserTruck& truck);

} // namespace rewards
