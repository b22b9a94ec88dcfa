/*
 * Fills three of the dispatcher's tabs and lets updateDispatcher answer the start of the game
 * scene and startUpdate. Tab 4 gets no layout, because BuildingFrame opens the fleet map for it
 * instead.
 */
#include "app/wiring/wiring.h"
#include "buildings/buildingframe.h"
#include "core/records/catalogue.h"
#include "dispatch/updatedispatcher.h"

void wireDispatch()
{
    BuildingFrame::placeTab(BuildingType::Dispatcher, 2, "Dispatch/ActiveTrucksTab");
    BuildingFrame::placeTab(BuildingType::Dispatcher, 3, "Dispatch/PremiumTab");
    BuildingFrame::placeTab(BuildingType::Dispatcher, 5, "Dispatch/BrowseTab");
    answerWithPanel(&Entries::openDispatcherMap, "Dispatch/FleetMap");
    answer(&Entries::gameSceneStarted, [] { processState<updateDispatcher>().start(); });
    answer(&Entries::startUpdate, [] { processState<updateDispatcher>().startUpdate(); });
}
