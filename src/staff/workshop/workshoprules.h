#pragma once

#include "core/records/fleet.h"
#include "core/screens/rows.h"

#include <QColor>

/// A part of a truck, in the condition that its last revision found.
struct workshopPart {
    ROW(workshopPart)
    FIELD(QString, part) ///< As the server names it.
    FIELD(QString, name)
    FIELD(QString, picture)
    FIELD(int, level)
    FIELD(QString, condition)
    FIELD(QColor, colour)
    FIELD(bool, serviceable)
};

namespace workshop {

/// The ways to deal with a truck. The three replacements have the numbers that are posted as their quality.
enum Work { Repair, Standard, Superior, Premium, Revision };

/// What a piece of work takes.
struct Quote {
    float price = 0; ///< In KRZ for a premium part.
    int minutes = 0;
    int mechanics = 0;
};

/// The parts that a truck's `revision` text lists.
QList<workshopPart> partsOf(const QString& revision);
QString partName(const QString& part);
QString partPicture(const QString& part);

bool isReparable(const UserTruck& truck, const QString& part);
/// At the service building's level. Empty when the catalogue has no readable figures for it.
std::optional<Quote> quote(const UserTruck& truck, const QString& part, Work work);

/// Whether the revision is near enough for the workshop to list the truck.
bool isRevisionNear(const UserTruck& truck);
QString revisionDueText(const UserTruck& truck);

/// Takes over a reply's new state of the truck, and makes the crew busy with it. With an unreadable reply it throws
/// and changes nothing.
void book(const Json& reply, int truckId, const QList<int>& crew, Fields moreFields = {});
/// Deducts the money that a reply names.
void pay(const Json& reply);
/// The mechanics' ids in a reply's list.
QList<int> idsIn(const QString& list, QChar separator);

} // namespace workshop
