/*
 * Places the driver tabs in the headquarters, and the workshop and mechanic tabs in the service
 * building. The number from showDriver reaches its panel as driverId, while the panel for direct
 * hiring opens without one.
 */
#include "app/wiring/wiring.h"
#include "buildings/buildingframe.h"
#include "core/records/catalogue.h"

void wireStaff()
{
    BuildingFrame::placeTab(BuildingType::Headquarter, 2, "Staff/DriversTab");
    BuildingFrame::placeTab(BuildingType::Headquarter, 3, "Staff/HireDriversTab");
    BuildingFrame::placeTab(BuildingType::Service, 2, "Staff/WorkshopTab");
    BuildingFrame::placeTab(BuildingType::Service, 3, "Staff/MechanicsTab");
    BuildingFrame::placeTab(BuildingType::Service, 4, "Staff/HireMechanicsTab");

    answerWithPanel(&Entries::showDriver, "Staff/DriverPanel", "driverId");
    answerWithPanel(&Entries::openDirectHire, "Staff/DirectHirePanel");
}
