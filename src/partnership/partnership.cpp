/*
 * Holds what the partnership's screens have in common: the check of the player's rights, the
 * posting of requests, the reopening of the status tab and a few display texts.
 */
#include "partnership/partnership.h"

#include "core/entries.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"

bool rights::held(QChar right)
{
    return User::me.part_perms.contains(right);
}

partnership& partnership::shared()
{
    return processState<partnership>();
}

Request partnership::post(const QString& operation, const QString& block, Form form)
{
    return GLOBAL::online(operation, ENV::URL_LOGISTICS, std::move(form), block);
}

void partnership::openTab1()
{
    if (shared().openTabs > 0)
        emit entries().openBuilding(BuildingType::Partnership, 1);
}

QString partnership::emblem(int id)
{
    constexpr int emblems = 8;
    // The pictures repeat every eight ids: 3 and 11 both give emblem3. A negative id counts as 0,
    // since its remainder could be negative.
    return QString("partnership/emblem%1").arg(std::max(id, 0) % emblems);
}

QString partnership::daysText(const QString& days)
{
    return days + " " + (days == "1" ? labels::day : labels::days);
}
