/*
 * Hands openBuilding, with its type and tab, to the building window.
 */
#include "app/wiring/wiring.h"
#include "buildings/buildingframe.h"

void wireBuildings()
{
    answer(&Entries::openBuilding, BuildingFrame::openWindow);
}
