#pragma once

#include "core/screens/pagedscreen.h"
#include "dispatch/selection.h"
#include "dispatch/trucks/truckview.h"

/// The trucks that can be sent on a job, long-haul ones first. The list is made when the tab opens or is sorted.
class dispatcher_active_trucks : public PagedScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(DispatcherActiveTrucks)

public:
    dispatcher_active_trucks() : dispatcher_active_trucks(TruckRow::Own, 15) {}

    ROWS(truckView, rows);

    Q_INVOKABLE void openTrucksTab();

protected:
    dispatcher_active_trucks(TruckRow kind, int pageSize) : PagedScreen(pageSize), kind_(kind) {}

    void printList() override { rows.clear(); }

    /// The ticked trucks, in the order in which they were ticked.
    TruckIds trucks_selected;

private:
    void start() override;
    void draw() override;
    void dropParkedCityTrucks();

    const TruckRow kind_;
    TruckIds trucks_;
};
