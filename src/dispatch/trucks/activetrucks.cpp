/*
 * Keeps an ordered list of truck ids and shows the current page of it as rows. Opening the tab
 * rebuilds the list from the fleet, while drawing looks each id up again, so a row follows its
 * record. When an update has been applied, city trucks that are done lose both their place in the
 * list and their tick.
 */
#include "dispatch/trucks/activetrucks.h"

#include "core/state.h"
#include "dispatch/trucks/truckstate.h"
#include "dispatch/updatedispatcher.h"

void dispatcher_active_trucks::start()
{
    redrawEverySecond();
    connect(&processState<updateDispatcher>(), &updateDispatcher::applied, this,
            &dispatcher_active_trucks::dropParkedCityTrucks);
    openTrucksTab();
}

void dispatcher_active_trucks::openTrucksTab()
{
    trucks_.clear();
    // Two passes put for_city 0 before 1 and keep the fleet's order within each.
    for (const int for_city : {0, 1}) {
        for (const auto& truck : std::as_const(User::trucks)) {
            if (truck.driver1 > 0 && !truck.plate.isEmpty() && truck.for_city == for_city)
                trucks_.append(truck.id);
        }
    }
    turnTo(0);
}

void dispatcher_active_trucks::draw()
{
    QList<truckView> views;
    for (const int id : pageOf(trucks_)) {
        // An id whose truck has left the fleet gets no row.
        if (const auto* truck = User::truck(id)) {
            views.append(viewOf(*truck, kind_));
            views.last().selected = trucks_selected.contains(id);
        }
    }
    rows.show(std::move(views));
}

/// A city truck that is back has nothing more to show. The premium table also drops those that never left.
void dispatcher_active_trucks::dropParkedCityTrucks()
{
    for (const auto& row : rows.all()) {
        const auto* truck = User::truck(row.id);
        if (truck && truckstate::cityTruck(*truck) && !truckstate::onRoute(*truck) &&
            (row.onRoute || kind_ == TruckRow::Premium)) {
            trucks_.removeOne(row.id);
            trucks_selected.removeOne(row.id);
        }
    }
}
