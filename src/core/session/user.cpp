/*
 * Holds the session in process-wide variables and finds records by id or building type. The lists
 * are references into me and location, so those two are refilled by assignment and the references
 * stay valid. Requests to changed() are gathered into one queued signal from events().
 */
#include "core/session/user.h"

namespace User {

bool exists = false;
bool loggedIn = false;
// Defined ahead of the references that bind to its parts, because variables in one file are
// initialised from top to bottom.
UserDB me;
Company& company = me.company;
Locations location;
QList<CompanyBuildings>& building = location.buildings;
QList<Drivers>& drivers = me.company.drivers_list;
QList<Mechanics>& mechanics = me.company.mechanics_list;
QList<UserTruck>& trucks = me.company.trucks_list;
QList<UserTrailer>& trailers = me.company.trailers_list;

namespace {
bool redrawQueued = false;
}

void updateCompany()
{
    if (!company.location.isEmpty())
        location = company.location.first();
    changed();
}

void reset()
{
    // resetState() has destroyed the events object by now, and Qt drops calls still queued for it.
    // A redrawQueued left true would make changed() return early for good.
    exists = loggedIn = redrawQueued = false;
    me = {};
    location = {};
}

UserTruck* truck(int id)
{
    return findById(trucks, id);
}

UserTrailer* trailer(int id)
{
    return findById(trailers, id);
}

Drivers* driver(int id)
{
    return findById(drivers, id);
}

Mechanics* mechanic(int id)
{
    return findById(mechanics, id);
}

CompanyBuildings* buildingOf(int type)
{
    const auto found = std::ranges::find(building, type, &CompanyBuildings::building_type);
    return found == building.end() ? nullptr : &*found;
}

int buildingLevel(int type)
{
    const auto* record = buildingOf(type);
    return record ? record->level : 0;
}

void changed()
{
    if (std::exchange(redrawQueued, true))
        return;
    const auto redraw = [] {
        // Cleared before the signal, so that a change made by a slot queues another redraw.
        redrawQueued = false;
        emit events().changed();
    };
    QMetaObject::invokeMethod(&events(), redraw, Qt::QueuedConnection);
}

SessionEvents& events()
{
    return processState<SessionEvents>();
}

} // namespace User
