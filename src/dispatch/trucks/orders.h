#pragma once

#include "core/requests/request.h"
#include "core/screens/messages.h"
#include "dispatch/selection.h"

/// What a row orders for its truck and the premium table for many. Replies go to the trucks that were sent.
namespace orders {

/// Runs `proceed` at once, or after a warning when a truck has no fuel and the company no money to buy some.
void checkFuel(const TruckIds& trucks, int style, const messages::Action& proceed);
void setDrivingStyle(const TruckIds& trucks, int style);

void reverseRoute(const TruckIds& trucks);
void switchDriver(const TruckIds& trucks);

void askReturnToHome(const TruckIds& trucks);
/// Posts `startRoute`. `done` runs after a success.
void startRoute(const TruckIds& trucks, int city, const QString& block, const std::function<void()>& done = {});

/// Books a delivery that the server has settled: empties the trucks, adds the money and takes the new experience.
void settle(const TruckIds& trucks, qint64 money, const Reply& reply);

/// Sets these fields of a truck from a part of a reply. What cannot be read is left to a fleet update.
void takeOver(int truck, const Json& values, const Fields& fields);

} // namespace orders
