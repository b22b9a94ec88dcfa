/*
 * Checks the rules behind the dispatcher without opening a screen: which buttons a truck's row
 * offers, when a batch of trucks may act, and the figures of rows, jobs and settlements. The
 * fixture fixes the clock and sets up one idle truck with two drivers; the cases then change a few
 * fields of it and hand it to the functions that build a view or judge a batch. Expected values
 * are exact texts, so wording, rounding and the order of checks are all part of what is tested.
 */
#include "core/text/labels.h"
#include "dispatch/jobs/jobview.h"
#include "dispatch/trucks/batchchecks.h"
#include "dispatch/trucks/truckview.h"
#include "dispatch/trucks/unload.h"
#include "tests/dispatch/dispatchtest.h"

namespace {

constexpr qint64 now = 1'000'000;
using Change = std::function<void(UserTruck&)>;

/// An empty truck at home in city 1, which pulls 20 t.
class DispatchRules : public CoreTest {
protected:
    DispatchRules()
    {
        GLOBAL::server_time = now;
        User::company.city_id = 1;
        // The drivers share one licence and differ in the other, so a row can tell a licence held
        // by both from one held by the first alone.
        User::drivers = {{.id = 1, .fragile_license = 1, .danger_license = 1}, {.id = 2, .danger_license = 1}};
        User::trucks = {truck()};
    }

    // The change is applied last and so can override any of the defaults. Maintenance is due one
    // second from now, the closest a truck can come while it still has time left.
    static UserTruck truck(const Change& change = [](UserTruck&) {})
    {
        UserTruck made{.id = 7,
                       .plate = "B 7",
                       .driver1 = 1,
                       .driver2 = 2,
                       .trailer_id = 3,
                       .rating = 3,
                       .next_control = now + 1,
                       .power = 1000,
                       .city = 1};
        change(made);
        return made;
    }

    // Reads the flags by name through the meta-object and joins those that are set. The order of
    // the names here is the order the expected texts have to follow.
    static QString buttons(const truckView& view)
    {
        QStringList shown;
        for (const char* name : {"loadBtn", "routeBtn", "unloadBtn", "emergencyBtn", "returnHome", "drive_start",
                                 "drive_stop", "drive_reverse", "busy", "mayUnload"}) {
            if (fieldOf(truckView::staticMetaObject, name).readOnGadget(&view).toBool())
                shown.append(name);
        }
        return shown.join(' ');
    }
};

TEST_F(DispatchRules, RowsOfferWhatTheStateAllows)
{
    const struct {
        Change change;
        QString own;
        // Left out where both kinds of row offer the same.
        QString premium = own;
    } cases[] = {
        {[](auto&) {}, "loadBtn routeBtn"},
        {[](auto& t) { t.next_control = now; }, "loadBtn routeBtn"},
        {[](auto& t) { t.next_control = now - 1; }, "emergencyBtn"},
        {[](auto& t) { t.transport_cargo = "Beer", t.next_control = 0; }, "unloadBtn emergencyBtn"},
        {[](auto& t) { t.transport_cargo = "Beer", t.city = t.transport_city = 2; }, "unloadBtn returnHome mayUnload"},
        {[](auto& t) { t.transport_city = 1; }, "loadBtn routeBtn mayUnload", "loadBtn routeBtn"},
        {[](auto& t) { t.city = 0; }, "loadBtn routeBtn returnHome", "loadBtn routeBtn"},
        {[](auto& t) { t.blocked_finish = now + 1, t.next_control = 0; }, "busy"},
        {[](auto& t) { t.route_destination = 2, t.driving_style = -1; }, "drive_start"},
        {[](auto& t) { t.route_destination = 2, t.driving_style = 2; }, "drive_stop drive_reverse", "drive_stop"},
        {[](auto& t) { t.route_destination = 2, t.driving_style = 2, t.action = "LongHaulReturnWithCargo"; },
         "drive_stop", "drive_stop drive_reverse"},
        {[](auto& t) { t.route_destination = t.transport_city = 2, t.driving_style = 2; }, "drive_stop"},
        {[](auto& t) { t.route_destination = 2, t.damaged = "Tyres"; }, "emergencyBtn"},
        {[](auto& t) { t.route_destination = 2, t.damaged = "Tyres", t.blocked_finish = now + 1; }, "busy"},
    };
    // The cases sit on the edges of the rules. Maintenance due right now still lets a truck load,
    // while one second later the emergency service is what remains. A truck that is blocked shows
    // as busy, whatever else is wrong with it.
    for (const auto& [change, own, premium] : cases) {
        EXPECT_EQ(buttons(viewOf(truck(change), TruckRow::Own)), own);
        EXPECT_EQ(buttons(viewOf(truck(change), TruckRow::Premium)), premium);
    }
}

TEST_F(DispatchRules, RowFigures)
{
    // Time left is rounded up to hours and turns urgent at exactly one day: 86400 seconds are 24h
    // in red, while one more second gives a calm 1d.
    for (const auto& [left, text, red] :
         {std::tuple{86401, "1d", false}, {86400, "24h", true}, {1, "1h", true}, {0, "- -", true}}) {
        UserTruck due = truck();
        due.next_control = now + left;
        EXPECT_EQ(viewOf(due, TruckRow::Own).revision, text);
        EXPECT_EQ(viewOf(due, TruckRow::Own).revisionUrgent, red);
    }

    ENV::metric = false;
    const UserTruck stopped = truck(
        [](auto& t) { t.route_destination = 2, t.route_remaining = 1234.5, t.fuel_left = 100, t.current_speed = 70; });
    const truckView view = viewOf(stopped, TruckRow::Own);
    // 100 litres become 26.0 gallons at 0.26 per litre, and below 1234.5 km become 766.62 miles at
    // 0.621.
    EXPECT_TRUE(view.fuel.startsWith("26.0 ") && !view.fuelLow);
    // The truck is not driving, so the speed it last had is not shown.
    EXPECT_TRUE(view.speed.startsWith("0 "));
    EXPECT_TRUE(view.distance.startsWith("766.62 "));
    EXPECT_TRUE(viewOf(stopped, TruckRow::Premium).distance.startsWith("766.6 "));
    // route_distance is left at zero, and the progress must not come from a division by it.
    EXPECT_EQ(view.progress, 0) << "a leg without a length";
    EXPECT_TRUE(view.danger && !view.fragile) << "only the licence that both drivers hold";
}

TEST_F(DispatchRules, ABatchStopsAtTheFirstFaultOfTheFirstTruck)
{
    // Several changes carry two faults at once, so the warning shows which check comes first: the
    // city before the maintenance, and the maintenance before for_city.
    const struct {
        Batch action;
        Change second;
        QString expected;
    } cases[] = {
        {Batch::Load, [](auto& t) { t.city = 2, t.next_control = 0; }, labels::selected_trucks_different_cities},
        {Batch::Load, [](auto& t) { t.next_control = 0, t.for_city = 1; },
         "The truck B 7 has expired the preventive maintenance!"},
        {Batch::Load, [](auto& t) { t.transport_cargo = "Beer", t.for_city = 1; }, labels::selected_trucks_has_cargo},
        {Batch::Load, [](auto& t) { t.trailer_id = 0; }, labels::selected_trucks_no_trailer},
        {Batch::Route, [](auto& t) { t.transport_city = 1; }, labels::selected_trucks_in_route},
        {Batch::Route, [](auto& t) { t.blocked_finish = now + 1; }, labels::selected_trucks_blocked},
        {Batch::Reverse, [](auto& t) { t.for_city = 1; }, labels::selected_trucks_no_route},
        {Batch::Unload, [](auto& t) { t.for_city = 1; }, labels::selected_trucks_no_loaded},
        {Batch::Service, [](auto&) {}, labels::selected_trucks_no_service},
        {Batch::SwitchDrivers, [](auto& t) { t.driver2 = 0; }, labels::selected_trucks_no_second_driver},
        {Batch::Style, [](auto&) {}, labels::selected_trucks_no_route},
    };
    for (const auto& [action, second, expected] : cases) {
        // Truck 6 is plain and truck 7 carries the change. For Reverse, Unload, Service and Style
        // the plain truck is already unfit, as it has no route, load or service due.
        User::trucks = {truck([](auto& t) { t.id = 6; }), truck(second)};
        EXPECT_FALSE(qualify({6, 7}, action));
        EXPECT_EQ(warning(), expected);
        // The warning is gone after this wait, so the next case reads its own.
        advance(4s);
    }
    User::trucks[1].transport_city = 2;
    EXPECT_FALSE(qualify({7}, Batch::Unload));
    EXPECT_EQ(warning(), labels::selected_trucks_no_demand_city);
    // A transport city without cargo does not stop loading, although it stopped a route above.
    EXPECT_TRUE(qualify({6, 7}, Batch::Load));
    // The truck now heads for the city its transport is bound for, and such a leg cannot be turned
    // round.
    User::trucks[1].route_destination = 2;
    EXPECT_FALSE(qualify({7}, Batch::Reverse));
    EXPECT_EQ(warning(), labels::selected_trucks_to_demand_city);

    advance(4s);
    // An id that belongs to no truck fails the batch without a warning.
    EXPECT_FALSE(qualify({6, 99}, Batch::Load));
    EXPECT_EQ(warning(), "");
}

TEST_F(DispatchRules, JobFigures)
{
    const UserTrailer trailer{.type = 1, .capacity = 30, .europal = 33};
    // For 20 t over 250 km the base is 10 * 250 * 20 / 100 = 500 EUR, times 1.25 by the pallet.
    // Experience is 20 points by the tonne or 50 by the pallet, plus one for each full 100 km. By
    // volume the pay doubles, as in the estimate of 60 m3 * 500 kg = 30 t.
    const struct {
        Selection chosen;
        QString type, revenue, price, weight, xp, note;
    } cases[] = {
        {{{7}, 1, trailer}, "t", "500 EUR", "2.00 EUR / km", "20.0 T", "+22", ""},
        {{{7}, 1, trailer}, "p", "625 EUR", "2.50 EUR / km", "20.0 T", "+52", ""},
        {{{7}, 1, trailer}, "v", "0 EUR", "0.00 EUR / km", "0.0 T", "+2", labels::incompatible_distribution},
        {{{7}, 1, {}}, "t", "0 EUR", "0.00 EUR / km", "0.0 T", "+2", ""},
        {{}, "v", "1,500 EUR", "6.00 EUR / km", "30.0 T", "+77", "Estimation for 60 m3"},
        {{{0}, 1, trailer}, "p", "550 EUR", "2.20 EUR / km", "17.6 T", "+46", "Estimation for 22 palets"},
    };
    for (const auto& [chosen, type, revenue, price, weight, xp, note] : cases) {
        // The 33 pallets of the trailer would weigh 26.4 t, so the 20 t the truck can pull set the
        // limit. Without a known truck the estimate takes 22 pallets, or 17.6 t.
        const jobView view =
            viewOf({.distance = 250, .price = 10, .weight_pal = 800, .weight_vol = 500, .load_type = type}, chosen);
        // The two notes are joined because a case fills one of them at most.
        EXPECT_EQ((QStringList{view.revenue, view.price, view.weight, view.xp,
                               view.estimation + view.incompatibleDistribution}),
                  (QStringList{revenue, price, weight, xp, note}));
    }
    // 174600 seconds are 48.5 hours and round up to 49; with 50 hours left nothing is shown yet.
    for (const auto& [left, text] : {std::pair{180000, ""}, {174600, "Expire in 49 hours"}, {-1, "Expired"}})
        EXPECT_EQ(viewOf(Transport{.expire = now + left}, {}).expire, text);
}

TEST_F(DispatchRules, SettlementFigures)
{
    // 850 km in 10.5 hours of driving make 81 km/h. The pallets give 20 * 2.5 = 50 points and the
    // distance 8, and a video adds a fifth to the pay: 12345 * 1.2 = 14814.
    UserTruck done{.transport_cargo = "Beer",
                   .transport_type = "p",
                   .transport_weight = 20,
                   .transport_revenue = 12345,
                   .transport_load_time = now - 12 * 3600,
                   .transport_load_distance = 850,
                   .transport_driving_time = 37800};
    settlementView view = settlementOf(done);
    EXPECT_EQ((QStringList{view.cargo, view.drivingTime, view.totalTime, view.averageSpeed, view.experienceShare,
                           view.unloadWithVideoText}),
              (QStringList{"BEER", "10:30:00", "12:00:00", "81 km/h", "+58", "Unload - 14,814 EUR"}));
    EXPECT_NEAR(view.drivingTimeProgress, 0.880, 0.001);
    EXPECT_NEAR(view.totalTimeProgress, 0.930, 0.001);
    EXPECT_NEAR(view.averageSpeedProgress, 0.868, 0.001);

    // 850 km in under a minute would make an absurd speed, so both the speed and the progress are
    // shown as 0.
    done.transport_driving_time = 59;
    view = settlementOf(done);
    EXPECT_EQ(view.averageSpeed, "0 km/h");
    EXPECT_EQ(view.drivingTimeProgress, 0);
}

} // namespace
