/*
 * Places the accountancy's tabs, counted from 2 because BuildingFrame itself puts the overview in
 * tab 1.
 */
#include "app/wiring/wiring.h"
#include "buildings/buildingframe.h"
#include "core/records/catalogue.h"

void wireFinance()
{
    BuildingFrame::placeTab(BuildingType::Accountancy, 2, "Finance/TaxTab");
    BuildingFrame::placeTab(BuildingType::Accountancy, 3, "Finance/BankTab");
    BuildingFrame::placeTab(BuildingType::Accountancy, 4, "Finance/StatisticsTab");
    BuildingFrame::placeTab(BuildingType::Accountancy, 5, "Finance/TransactionsTab");
}
