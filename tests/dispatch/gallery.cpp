/*
 * Walks through the dispatcher's screens and takes a named picture at each stop. The tests sign in
 * first and then change the loaded User data in place, before the building opens, so that the rows
 * show the wanted states. Later taps build on the screen that earlier ones left open, so the order
 * of the steps matters.
 */
#include "tests/dispatch/dispatchtest.h"

TEST_F(Gallery, dispatchTrucks)
{
    login();
    // One of each state, at the top of the list.
    std::swap(User::trucks[0], User::trucks[3]);
    std::swap(User::trucks[2], User::trucks[5]);
    User::trucks[1].fuel_left = 38;
    User::trucks[3].blocked_finish = GLOBAL::server_time + 5076;
    User::trucks[3].blocked_reason = "Emergency service";
    User::trucks[3].next_control = GLOBAL::server_time + 9 * 3600;
    User::trucks[4].next_control = 0;
    User::trucks[6].transport_city = 0;
    User::driver(User::trucks[0].driver1)->energy_left = 35;
    // Ids are taken after the swaps, because the rows are named by id and not by position.
    const int driving = User::trucks[0].id;
    const int arrived = User::trucks[2].id;
    openBuilding(BuildingType::Dispatcher, 2);
    shot("dispatch-active-trucks");
    item("trucks")->setProperty("contentY", 3 * 168 + 60);
    shot("dispatch-active-trucks-more");
    // Back to the top, where the row of the arrived truck is within reach again.
    item("trucks")->setProperty("contentY", 0);
    tap(inRow(arrived, "unloadBtn"));
    shot("dispatch-settlement");
    tap("unloadPanel/close");

    // Without table time the tab shows its offer; tapping that buys the table, after which the
    // trucks can be ticked.
    User::me.premium_table = 0;
    tap("tab3");
    shot("dispatch-premium-expired");
    tap("no_table_active");
    advance(4s);
    tap(inRow(driving, "PremiumCheckbox"));
    shot("dispatch-premium-table");
    tap("table_style");
    shot("dispatch-driving-style");
}

TEST_F(Gallery, dispatchJobs)
{
    login();
    openBuilding(BuildingType::Dispatcher, 5);
    shot("dispatch-browse-countries");
    // The number after # counts from 0, so other regions open the second country of the list. The
    // next tap chooses the first city inside it.
    tap(ENV::region() == "us" ? "eachInfoCity" : "eachInfoCity#1");
    tap("eachInfoCity");
    shot("dispatch-browse-city");
    tap("tab2");
    tap(inRow(User::trucks[0].id, "loadBtn"));
    shot("dispatch-job-board");
    tap("nextTransports");
    shot("dispatch-job-preview");
}

TEST_F(Gallery, dispatchMaps)
{
    login();
    openBuilding(BuildingType::Dispatcher, 2);
    tap(inRow(User::trucks[0].id, "routeBtn"));
    // A marker exists for cities of the region being played, so the city has to differ by region.
    tap(markerOf(ENV::region() == "us" ? "Detroit" : ENV::region() == "ro" ? "Sofia" : "Prague"));
    shot("dispatch-route-map");
    tap("routeMap/close");
    tap("tab4");
    tap("eachOwnMapDispatcher");
    shot("dispatch-fleet-map");
}
