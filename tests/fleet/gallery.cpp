/*
 * Takes pictures of the garage, the truck and trailer markets and the fuel station, using the demo
 * company. The garage test first edits trucks, drivers and trailers in the session, so that one
 * run shows a truck on the road, a blocked one, a city delivery and a bare one. Panels are closed
 * again before the next picture, since an open one would cover what follows.
 */
#include "tests/fleet/fleettest.h"

TEST_F(Gallery, fleetGarage)
{
    login();
    // Ids are kept and looked up again later, because a place in the list may change.
    const int painted = fleet::truckOfModel(3).id;
    const int spare = fleet::truckOfModel(2).id;
    const int van = fleet::truckOfModel(15).id;
    auto* driving = User::truck(painted);
    driving->route_destination = ENV::cities.first().id;
    driving->route_distance = 620;
    driving->route_remaining = 248.5;
    auto& repaired = fleet::truckOfModel(4);
    // Counted from the fixed start time, so the remaining time in the picture does not depend on
    // the day of the run.
    repaired.blocked_finish = startTime + 5076;
    repaired.blocked_reason = "Registration|1";
    const int waiting = repaired.id;
    User::drivers.last().blocked_finish = User::trailers.last().blocked_finish = startTime + 1500;
    const auto details = [&](int id) {
        openBuilding(BuildingType::Garage, 2);
        // A list view creates rows near the visible part, so the row is scrolled to the top before
        // it is tapped. The index is the truck's place in User::trucks, which the view has to
        // follow.
        QMetaObject::invokeMethod(item("trucks"), "positionViewAtIndex",
                                  Q_ARG(int, int(User::truck(id) - User::trucks.data())), Q_ARG(int, 0));
        tap(fleet::row(id) + "/detailsButton");
    };

    openBuilding(BuildingType::Garage, 2);
    shot("fleet-trucks");
    details(painted);
    shot("fleet-details-route");
    tap("details_paint_button");
    shot("fleet-paint");
    details(waiting);
    shot("fleet-details-busy");
    auto* delivering = User::truck(van);
    // A destination equal to the truck's own city makes this a delivery within the city, with 9 of
    // 24 done.
    delivering->route_destination = delivering->city;
    delivering->route_distance = 24;
    delivering->route_remaining = 15;
    delivering->transport_cargo = "Milk";
    delivering->transport_supplier_id = 2;
    details(van);
    shot("fleet-details-city");
    details(spare);
    shot("fleet-details-bare");
    tap("driver1");
    shot("fleet-driver-picker");
    tap("closeDriversPanel");
    tap("trailer");
    shot("fleet-trailer-picker");
    tap("closeTrailersPanel");
    tap("details_button_register");
    tap(fleet::firstButton);
    type("new_register_plate", "DV 14 HLT");
    shot("fleet-plate");
    // Cancelling leaves the truck without the plate.
    tap("custom_plate_cancel");

    tap("tab3");
    shot("fleet-trailers");
    tap("buy_new_trailer_button");
    shot("fleet-trailer-shop");
}

TEST_F(Gallery, fleetMarkets)
{
    login();
    openBuilding(BuildingType::Garage, 4);
    shot("fleet-buy");
    tap("buy_new_long_truck");
    tap("eachTruck#3");
    shot("fleet-market-new");
    tap("infoBuyDirectly");
    shot("fleet-market-krz");
    // The KRZ offer lies over the market, so the first tap closes it and the second closes the
    // market.
    tap("close");
    tap("close");
    tap("buy_used_city_truck");
    shot("fleet-market-used");
}

TEST_F(Gallery, fleetFuel)
{
    login();
    openBuilding(BuildingType::FuelStation, 2);
    tap("toggle1");
    shot("fleet-tanks");
    tap("tab3");
    const QString row = "EachGasTruck-" + QString::number(fleet::truckOfModel(4).id);
    tap(row + "/detailsButton");
    tap(row + "/slider");
    shot("fleet-refuel");
}
