/*
 * Turns server replies into driver, mechanic, truck and trailer records through Json. The
 * single-record methods read strictly, so a missing number throws Unreadable unless its field is
 * excepted; the list methods leave a missing field at its default and drop only the elements they
 * cannot read.
 */
#include "core/records/fleet.h"

Drivers Drivers::storeDriver(const Json& response, const QString& path)
{
    return response.strictRecord<Drivers>(path, {"code"});
}

QList<Drivers> Drivers::storeJson(const Json& response, const QString& customAccess)
{
    return response.list<Drivers>(customAccess);
}

Mechanics Mechanics::storeMechanic(const Json& response, const QString& path)
{
    return response.strictRecord<Mechanics>(path, {"code"});
}

QList<Mechanics> Mechanics::storeJson(const Json& response, const QString& customAccess)
{
    return response.list<Mechanics>(customAccess);
}

UserTruck UserTruck::storeTruck(const Json& response, const QString& path)
{
    return response.strictRecord<UserTruck>(path, {"trailer_type"});
}

QList<UserTruck> UserTruck::storeJson(const Json& response, const QString& path)
{
    return response.list<UserTruck>(path);
}

UserTrailer UserTrailer::storeTrailer(const Json& response, const QString& path)
{
    // Some servers wrap the one trailer in an array.
    const Json value = response.at(path);
    // items() is empty for anything but an array, so a bare object falls back to itself.
    return value.items().value(0, value).strictRecord<UserTrailer>({});
}

QList<UserTrailer> UserTrailer::storeJson(const Json& response, const QString& path)
{
    return response.list<UserTrailer>(path);
}
