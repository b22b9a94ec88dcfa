/*
 * Fills the partnership's tabs and opens its profile panel.
 */
#include "app/wiring/wiring.h"
#include "buildings/buildingframe.h"
#include "core/records/catalogue.h"

void wirePartnership()
{
    // Status gets 1, beside the overview, and Settings 7. Settings must stay last, the tab
    // BuildingFrame drops for members without the right.
    int tab = 0;
    for (const QString name : {"Status", "Season", "Members", "Wildcards", "Contracts", "Auctions", "Settings"})
        BuildingFrame::placeTab(BuildingType::Partnership, ++tab, "Partnership/" + name + "Tab");
    answerWithPanel(&Entries::openPartnershipProfile, "Partnership/PartnershipPanel", "partnershipId");
}
