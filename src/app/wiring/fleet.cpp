/*
 * Gives the garage and the fuel station their tabs behind the overview, and passes the number from
 * openTrucksForKrz to the market panel as forCity.
 */
#include "app/wiring/wiring.h"
#include "buildings/buildingframe.h"
#include "core/records/catalogue.h"

void wireFleet()
{
    BuildingFrame::placeTab(BuildingType::Garage, 2, "Fleet/TrucksTab");
    BuildingFrame::placeTab(BuildingType::Garage, 3, "Fleet/TrailersTab");
    BuildingFrame::placeTab(BuildingType::Garage, 4, "Fleet/BuyTab");
    BuildingFrame::placeTab(BuildingType::FuelStation, 2, "Fleet/TanksTab");
    BuildingFrame::placeTab(BuildingType::FuelStation, 3, "Fleet/RefuelTab");
    answerWithPanel(&Entries::openTrucksForKrz, "Fleet/PremiumMarketPanel", "forCity");
}
