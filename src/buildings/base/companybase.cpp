/*
 * Shows the home base as markers made from the building kinds, and opens a building when its
 * marker is chosen. On entry the building service first applies the builds that have ended.
 */
#include "buildings/base/companybase.h"

#include "buildings/building.h"
#include "buildings/buildingkinds.h"
#include "buildings/overview/buildingoverview.h"
#include "core/entries.h"
#include "core/session/user.h"

namespace {

eachBuilding setBuilding(const BuildingKind& kind)
{
    // A step in i moves the marker 300 right and 150 down, a step in j 300 left and 150 down: lot
    // (2, 1) lands at (1170, 940).
    const auto [i, j] = std::pair(kind.lot.x(), kind.lot.y());
    const bool built = User::buildingLevel(kind.type) > 0;
    return {.buildingType = kind.type,
            .key = kind.key,
            .corner = QPointF(870 + 300 * (i - j), 490 + 150 * (i + j)),
            .image = built ? kind.picture() : "base/empty_plot",
            .built = built,
            .name = *kind.name,
            .level = levelCaption(kind.type),
            .icon = kind.icon,
            .colour = kind.colour};
}

} // namespace

void CompanyBase::start()
{
    processState<building>().checkWaitingTime();
}

void CompanyBase::draw()
{
    markers.show(buildingKinds(), setBuilding);
}

void CompanyBase::open(int type)
{
    // A type without a record opens nothing and does not advance the tutorial.
    if (!User::buildingOf(type))
        return;
    emit entries().openBuilding(type, 1);
    emit entries().tutorialCheck(QString("eachBuilding.") + buildingKind(type).key);
}
