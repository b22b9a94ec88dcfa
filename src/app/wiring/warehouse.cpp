/*
 * Places the warehouse's tabs behind the overview, which has number 1.
 */
#include "app/wiring/wiring.h"
#include "buildings/buildingframe.h"
#include "core/records/catalogue.h"

void wireWarehouse()
{
    BuildingFrame::placeTab(BuildingType::Warehouse, 2, "Warehouse/StorageTab");
    BuildingFrame::placeTab(BuildingType::Warehouse, 3, "Warehouse/SuppliersTab");
}
