#pragma once

#include "core/records/account.h"
#include "core/state.h"

class SessionEvents : public QObject {
    Q_OBJECT

signals:
    /// Something that a screen shows may have changed.
    void changed();
    /// The server clock has moved on by a second.
    void ticked();
};

/// The session: the logged-in player and all that the game knows about the company.
namespace User {

/// `me` holds a player, from the authentication on.
extern bool exists;
/// The world data has been read.
extern bool loggedIn;

extern UserDB me;
extern Company& company;
extern Locations location;
extern QList<CompanyBuildings>& building;
extern QList<Drivers>& drivers;
extern QList<Mechanics>& mechanics;
extern QList<UserTruck>& trucks;
extern QList<UserTrailer>& trailers;

/// Takes over the base of a company that was just put into `me`.
void updateCompany();
void reset();

/// The session's records, or null. Keep the id, never the pointer: the lists are sorted and shrink.
UserTruck* truck(int id);
UserTrailer* trailer(int id);
Drivers* driver(int id);
Mechanics* mechanic(int id);
CompanyBuildings* buildingOf(int type);
/// 0 when the company lacks the building.
int buildingLevel(int type);

/// Has every open screen redraw before the next frame. Replies and header updates do this by themselves.
void changed();
SessionEvents& events();

} // namespace User
