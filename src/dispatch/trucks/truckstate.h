#pragma once

#include "core/session/busy.h"
#include "core/session/user.h"

/// How every screen reads a truck's state from its record and the server clock.
namespace truckstate {

inline bool onRoute(const UserTruck& truck)
{
    return truck.route_destination != 0;
}

inline bool loaded(const UserTruck& truck)
{
    return !truck.transport_cargo.isEmpty();
}

inline bool maintenanceExpired(const UserTruck& truck)
{
    return truck.next_control < GLOBAL::server_time;
}

inline bool cityTruck(const UserTruck& truck)
{
    return truck.for_city == 1;
}

/// The type of the trailer that it pulls; 0 for none.
inline int trailerType(const UserTruck& truck)
{
    const auto* trailer = cityTruck(truck) ? nullptr : User::trailer(truck.trailer_id);
    return trailer ? trailer->type : 0;
}

} // namespace truckstate
