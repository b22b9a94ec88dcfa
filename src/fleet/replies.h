#pragma once

#include "core/requests/request.h"

/// What several of the fleet's operations do with their replies.
namespace replies {

/// Trucks and trailers are sold under one name, so that only one sale is ever pending.
inline constexpr char saleBlock[] = "sellProceedWait";

void spendKrz(const Reply& reply);
void receiveMoney(const Reply& reply);
/// Both seats of the truck become what the server says they are.
void takeSeats(int truckId, const Reply& reply);

} // namespace replies
