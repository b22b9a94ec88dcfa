/*
 * Plays the dispatcher through its screens, from loading and driving to maps and paging, and
 * checks the texts shown, the requests sent and the local state. The fixture signs in to learn its
 * ids and then arranges the database by SQL; open() signs in again, because the client sees such
 * changes only once it loads them. Changes that a test makes to User itself come after open(), or
 * the new login would replace them. Replies or refusals given to network have to be set before the
 * tap that sends the request, and the demo world answers the rest.
 */
#include "core/entries.h"
#include "core/text/labels.h"
#include "dispatch/maps/markers.h"
#include "tests/dispatch/dispatchtest.h"

#include <QQuickWindow>
#include <QTest>

namespace {

/// The demo company with its first two trucks standing empty in Frankfurt. Both pull 20 t on a Frigo trailer, and the
/// board's first job pays them 750 EUR and 53 experience for 300 km to Prague.
class Dispatching : public GameTest {
protected:
    Dispatching()
    {
        // The ids below come from the data that this login loads, so it has to stand first.
        login();
        first = User::trucks[0].id;
        second = User::trucks[1].id;
        both = QString("%1,%2").arg(first).arg(second);
        home = User::company.city_id;
        prague = cityNamed("Prague");
        // A next_control of 2e9 lies far in the future, which keeps maintenance from blocking the
        // trucks. Tests that want it expired overwrite the column.
        change("cc = 0, power = 1000, confort_rate = 0, rating = 3, fuel_left = 400, damaged = '', blocked_finish = 0, "
               "next_control = 2e9, route_destination = 0, city = " +
               QString::number(home));
        // The trailer type has to be among those the job accepts, here '1', or the board would
        // list the job as one that cannot be loaded.
        world.sql("UPDATE trailers SET type = 1, europal = 33 WHERE truck_id IN (" + both + ")");
        world.sql("UPDATE players SET premium_table = 0, current_score = 0");
        // The pay follows from 10 * 300 km * 20 t / 100 = 600, times 1.25 for a load by the
        // pallet, which is 750 EUR. The 90 pallets are enough for both trucks.
        world.sql(
            QString("INSERT INTO jobs (id, world_id, cargo, from_id, to_id, to_name, distance, price, cantity, "
                    "total_cantity, weight_pal, trailers, load_type, expire) SELECT 9000, world_id, 'Apples', %1, "
                    "%2, 'Prague, Czechia', 300, 10, 90, 90, 800, '1', 'p', 2e9 FROM companies WHERE id = %3")
                .arg(home)
                .arg(prague)
                .arg(User::company.id));
    }

    // Writes to the database alone and to both trucks alike; the client learns of it at the next
    // open().
    void change(const QString& columns) { world.sql("UPDATE trucks SET " + columns + " WHERE id IN (" + both + ")"); }

    void open(int tab)
    {
        relogin();
        openBuilding(BuildingType::Dispatcher, tab);
    }

    // Puts the end of the premium table far ahead, so that the tab works without buying it, and
    // ticks both trucks, the first one first.
    void openTable()
    {
        world.sql("UPDATE players SET premium_table = 2e9");
        open(3);
        tap(inRow(first, "PremiumCheckbox"));
        tap(inRow(second, "PremiumCheckbox"));
    }

    // Puts both trucks, still loaded, in the city their cargo is bound for, which is what makes
    // them ready to unload. Call it before open().
    void arrive()
    {
        // A single arg() fills both places marked %1, so the two cities cannot differ.
        change(QString("transport_id = 9000, transport_cargo = 'Apples', transport_revenue = 1000, city = %1, "
                       "transport_city = %1")
                   .arg(prague));
    }

    // Moves the time on, then starts the update by hand and waits for it to settle, so that what a
    // test reads next is the state after the span.
    void drive(std::chrono::seconds span)
    {
        jump(span);
        emit entries().startUpdate();
        settle();
    }

    /// Leaves the arranged job alone on the board that opens next.
    void showOnlyTheJob()
    {
        // The figures repeat those of job 9000 in the database. The board shows this reply, but
        // the world loads the truck from its own row, so the two have to agree.
        network.succeed("getTransports",
                        R"({"transports": [{"id": 9000, "cargo": "Apples", "distance": 300, "price": 10,
            "weight_pal": 800, "trailers": "1", "load_type": "p"}]})");
    }

    int first, second, home, prague;
    // The ids as an SQL list, the first truck first. Requests list the trucks in the order they
    // were ticked, which may differ.
    QString both;
};

TEST_F(Dispatching, ATruckIsLoadedDrivenWatchedAndUnloaded)
{
    open(2);
    showOnlyTheJob();
    tap(inRow(first, "loadBtn"));
    EXPECT_EQ(network.last("getTransports"), (Form{{"city_from", home}}));
    EXPECT_EQ(text("jobBoard/revenue"), "750 EUR");
    // 20 t by the pallet give 20 * 2.5 = 50 points, and the three full hundreds of kilometres add
    // 3.
    EXPECT_EQ(text("jobBoard/xp"), "+53");
    tap("loadButton");
    confirm();
    EXPECT_EQ(network.last("loadTruck"), (Form{{"trucks", first}, {"transport_id", 9000}}));
    EXPECT_EQ(text(inRow(first, "revenue")), "750 EUR");
    tap(inRow(first, "drive_start"));
    EXPECT_EQ(network.last("custom/drivingStyle.php"), (Form{{"trucks", first}, {"driving_style", 2}}));

    drive(2h);
    // The row shows what is left of the leg: 140 of the 300 km are driven after two hours.
    EXPECT_EQ(text(inRow(first, "distance")), "160.00 km");
    tap("tab4");
    tap("eachOwnMapDispatcher");
    EXPECT_EQ(item("worldMap")->property("zoom"), 7);
    EXPECT_TRUE(shown("worldMap/line"));
    const auto markers = item("worldMap")->property("markers").toList();
    EXPECT_TRUE(
        std::ranges::any_of(markers, [](const QVariant& marker) { return marker.toMap()["label"] == "Truck"; }));
    tap("fleetMap/close");

    // At the 70 km/h seen so far the remaining 160 km take less than three hours, so the truck has
    // arrived.
    drive(3h);
    // Read after the drive, so that the difference checked below is the revenue alone.
    const qint64 money = User::company.money;
    tap(inRow(first, "unloadBtn"));
    EXPECT_TRUE(texts("unloadPanel").contains("+53"));
    tap("unloadWithoutVideo");
    EXPECT_EQ(network.last("unloadTruck"), (Form{{"trucks", first}}));
    EXPECT_EQ(User::company.money, money + 750);
    EXPECT_EQ(User::me.current_score, 53);
    EXPECT_FALSE(shown("unloadPanel"));
    EXPECT_TRUE(shown(inRow(first, "loadBtn")));
    // The client works out the results of the actions itself; this compares them with what the
    // world hands out at a new login.
    expectAgreesWithFreshLogin();
}

TEST_F(Dispatching, TheTableHandlesSeveralTrucksOnceItIsBought)
{
    open(3);
    // Ticked in reverse on purpose: the requests below have to name the trucks in the order of
    // ticking, not of the list.
    tap(inRow(second, "PremiumCheckbox"));
    tap(inRow(first, "PremiumCheckbox"));
    // The table has not been bought yet, so loading opens no board. The ticks outlast the purchase
    // and are used again below.
    tap("table_load");
    EXPECT_FALSE(shown("jobBoard"));
    tap("no_table_active");
    EXPECT_FALSE(shown("no_premium_warning"));

    const QString ticked = QString("%1,%2").arg(second).arg(first);
    showOnlyTheJob();
    tap("table_load");
    tap("loadButton");
    confirm();
    tap("table_style");
    tap("style3");
    EXPECT_EQ(network.last("custom/drivingStyle.php"), (Form{{"trucks", ticked}, {"driving_style", 3}}));
    EXPECT_FALSE(shown("select_driving_style"));
    // Both trucks have just set off, so unloading is turned down with a warning.
    tap("table_unload");
    EXPECT_EQ(warning(), labels::selected_trucks_in_route);

    // Style 3 is fast enough to cover 300 km in four hours; at the pace of style 2, 280 km would
    // be done.
    drive(4h);
    tap("table_unload");
    // Two trucks bring twice 750 EUR and twice 53 points.
    EXPECT_EQ(success(), "The trucks are unloaded. Earning: 1,500 EUR. Experience: 106");
    tap("table_home");
    confirm();
    EXPECT_EQ(network.last("startRoute"), (Form{{"trucks", ticked}, {"city_to", home}}));
    EXPECT_EQ(User::truck(first)->route_destination, home);
    expectAgreesWithFreshLogin();
}

TEST_F(Dispatching, TrucksSentHomeFromDifferentCitiesGetTheirOwnLegs)
{
    // The IIF puts the first truck in Prague and the second in Madrid, so one order home has to
    // yield two different legs.
    world.sql(QString("UPDATE trucks SET city = IIF(id = %1, %2, %3) WHERE id IN (%4)")
                  .arg(first)
                  .arg(prague)
                  .arg(cityNamed("Madrid"))
                  .arg(both));
    // A control time of 1 is long past, which is what lets the table send both trucks to service.
    change("next_control = 1");
    openTable();
    tap("table_service");
    EXPECT_TRUE(shown(inRow(second, "skipTimeButton")));
    // The service blocks the trucks for a while, and a blocked truck cannot be sent on a route.
    drive(2h);
    tap("table_home");
    confirm();
    // 491 km is also what the route map gives between Frankfurt and Prague. The leg from Madrid
    // must not be a copy of it.
    EXPECT_EQ(User::truck(first)->route_distance, 491);
    EXPECT_GT(User::truck(second)->route_distance, 1300);
    expectAgreesWithFreshLogin();
}

TEST_F(Dispatching, RowActionsChangeTheTruckAsTheWorldDoes)
{
    // Both trucks are stopped by damage on the way to Prague, with 120 of 300 km left. A damaged
    // truck offers nothing but the emergency service, so the repair has to come before the turn.
    change(QString("route_destination = %1, route_distance = 300, route_remaining = 120, driving_style = 2, "
                   "damaged = 'Tyres'")
               .arg(prague));
    open(2);
    tap(inRow(second, "emergencyBtn"));
    confirm();
    EXPECT_EQ(text(inRow(second, "skipTimeRemainingText")), "02:00:00");
    tap(inRow(second, "skipTimeButton"));
    // Two hours are left of the repair, and each started hour costs 10.
    EXPECT_TRUE(dialog().message.contains("20 KRZ"));
    confirm();
    tap(inRow(second, "drive_reverse"));
    confirm();
    // Turning round makes the 300 - 120 = 180 km already driven the way that remains, and the
    // starting city the destination.
    EXPECT_EQ(text(inRow(second, "distance")), "180.00 km");
    EXPECT_EQ(text(inRow(second, "toCity")), "Frankfurt");
    // Noted before the switch, which moves the second driver to the first seat.
    const int relief = User::truck(second)->driver2;
    tap(inRow(second, "switchDrivers"));
    EXPECT_EQ(User::truck(second)->driver1, relief);
    tap(inRow(first, "switchDrivers"));
    EXPECT_EQ(network.count("custom/switchDrivers.php"), 1) << "the first truck has one driver";

    // A copy and not the pointer, as the fresh login replaces the trucks that the pointer refers
    // to.
    const UserTruck shownBefore = *User::truck(second);
    expectAgreesWithFreshLogin();
    EXPECT_EQ(User::truck(second)->driver1, shownBefore.driver1);
    EXPECT_EQ(User::truck(second)->route_remaining, shownBefore.route_remaining);
}

TEST_F(Dispatching, AnEmptyTankAndAnEmptyPurseAreWarnedOf)
{
    change(QString("route_destination = %1, route_distance = 300, fuel_left = 0").arg(prague));
    open(2);
    // Set on the client after open(), since a login would bring back the real balance.
    User::company.money = 499;
    tap(inRow(first, "drive_start"));
    EXPECT_EQ(dialog().message, labels::no_money_for_gas);
    // The request to drive waits for the answer to the warning and goes out once it is confirmed.
    EXPECT_EQ(network.count("custom/drivingStyle.php"), 0);
    confirm();
    EXPECT_EQ(network.count("custom/drivingStyle.php"), 1);
}

TEST_F(Dispatching, AVideoPaysOnceAndOnlyForItsTruck)
{
    arrive();
    open(2);
    const qint64 money = User::company.money;
    // The video itself is another feature's.
    QObject::disconnect(&entries(), &Entries::showRewardedVideo, nullptr, nullptr);
    // Stands in for the video and reports it as watched at once. The asker is handed back
    // unchanged, because it tells whose reward this is.
    QObject::connect(&entries(), &Entries::showRewardedVideo, [](QObject* asker, const QString& place) {
        emit entries().videoWatched(asker, place, ENV::setting("ads/provider"));
    });
    tap(inRow(first, "unloadBtn"));
    // The video has been watched but the unloading fails, so the revenue is still on the truck and
    // the reward is still owed.
    network.refuse("unloadTruck", "Later");
    tap("unloadWithVideoButton");
    EXPECT_EQ(User::truck(first)->transport_revenue, 1000);
    tap("unloadPanel/close");

    tap(inRow(second, "unloadBtn"));
    tap("unloadWithoutVideo");
    // The second truck sends its id and nothing else: the reward earned for the first one must not
    // pass to it.
    EXPECT_EQ(network.last("unloadTruck"), (Form{{"trucks", second}}));
    tap(inRow(first, "unloadBtn"));
    tap("unloadWithoutVideo");
    // The extra fields show that the earlier video still counts, although the button without a
    // video was tapped.
    EXPECT_EQ(network.last("unloadTruck").size(), 4);
    // The second truck brings 1000, and the first 1000 plus a fifth for the video.
    EXPECT_EQ(User::company.money, money + 2200);
    expectAgreesWithFreshLogin();
}

TEST_F(Dispatching, TheBoardGroupsSortsChecksLicencesAndPreviews)
{
    open(2);
    User::me.part_id = 5;
    User::driver(User::truck(first)->driver1)->fragile_license = 0;
    // The jobs cover one rule apiece: a trailer type that does not fit, two plain jobs for the
    // sorting, one of another part_id and one of the player's own. The trailers value "12" also
    // admits the type 1 that the truck pulls.
    network.succeed("getTransports", QString(R"({"transports": [
        {"id": 1, "cargo": "Unfit", "distance": 10, "price": 9, "trailers": "4"},
        {"id": 2, "cargo": "Far", "distance": 900, "price": 9, "trailers": "1"},
        {"id": 3, "cargo": "Near", "distance": 50, "price": 9, "trailers": "12"},
        {"id": 4, "cargo": "Theirs", "part_id": 6},
        {"id": 5, "cargo": "Ours", "distance": 950, "trailers": "1", "part_id": 5, "fragile": 1, "danger": 1,
         "to_id": %1}]})")
                                         .arg(prague)
                                         .toUtf8());
    tap(inRow(first, "loadBtn"));
    // The list holds many other texts, so the pattern keeps the cargo names, in the order they are
    // shown.
    const auto order = [this] {
        return texts("transportsList").filter(QRegularExpression("^(Unfit|Far|Near|Theirs|Ours)$")).join(' ');
    };
    // The player's own job comes first although it is the farthest, and the unfit one last
    // although it is the nearest. Near and Far are sorted by distance, and Theirs is left out.
    EXPECT_EQ(order(), "Ours Near Far Unfit");
    EXPECT_EQ(count("cannotLoad"), 1);
    tap("sortEarning");
    // At equal prices the longer way earns more, so Far overtakes Near while the groups at both
    // ends stay put.
    EXPECT_EQ(order(), "Ours Far Near Unfit");

    tap("nextTransports");
    // The preview asks for jobs in the city where the first card's job ends. The truck is not
    // there yet, so nothing in it can be loaded.
    EXPECT_EQ(network.last("getTransports"), (Form{{"city_from", prague}}));
    EXPECT_EQ(text("jobPreview/demoButton"), "Available in\nPrague");
    EXPECT_FALSE(shown("jobPreview/loadButton"));
    tap("jobPreview/close");
    tap("loadButton");
    confirm();
    // The first card needs a licence that the driver lost above, and the check on the client stops
    // the load before a request is sent.
    EXPECT_EQ(warning(), labels::no_fragile_license);
    EXPECT_EQ(network.count("loadTruck"), 0);
}

TEST_F(Dispatching, ALoadReplyThatLacksATruckAsksForAFleetUpdate)
{
    openTable();
    showOnlyTheJob();
    tap("table_load");
    tap("loadButton");
    // The reply succeeds but holds neither of the two ticked trucks, so the client cannot tell
    // what became of them.
    network.succeed("loadTruck", R"({"truck": {}})");
    // Announced before confirm(), since the log line is written while the reply is handled.
    expectLog("Unreadable");
    const int updates = network.count("getUpdate2");
    confirm();
    EXPECT_EQ(network.count("getUpdate2"), updates + 2);
    EXPECT_FALSE(shown("jobBoard"));
}

TEST_F(Dispatching, BrowsingNeverLoadsAndAFailedCityCanBeChosenAgain)
{
    open(2);
    // A truck is chosen for loading and the board closed again; that choice must not linger when
    // cities are browsed later.
    tap(inRow(first, "loadBtn"));
    tap("jobBoard/close");
    tap("tab5");
    // The first tap opens a country, after which the same name stands for the cities inside it.
    tap("eachInfoCity");
    EXPECT_EQ(text("eachInfoCity"), "Tirana (AL)");
    network.refuse("getTransports", "Later");
    tap("eachInfoCity");
    EXPECT_FALSE(shown("cargos/spinner"));
    // The refused city can be tapped again and now answers. With no truck chosen, the jobs show
    // estimates and no button to load.
    tap("eachInfoCity");
    EXPECT_TRUE(text("note").startsWith("Estimation for"));
    EXPECT_FALSE(shown("loadButton"));

    restart();
    login({.region = "us"});
    openBuilding(BuildingType::Dispatcher, 5);
    // The region lists the states as entries of their own; four characters keep the part that does
    // not depend on the state.
    EXPECT_EQ((QStringList{text("eachInfoCity#0"), text("eachInfoCity#1"), text("eachInfoCity#2").left(4)}),
              (QStringList{"Canada", "Mexico", "USA/"}));
}

TEST_F(Dispatching, TheRouteMapRemembersItsOriginOnlyAfterASuccess)
{
    open(2);
    network.refuse("getDistances", "Later");
    tap(inRow(first, "routeBtn"));
    // The refusal has to leave neither a half-open map nor a waiting screen behind.
    EXPECT_FALSE(shown("routeMap") || waiting());
    tap(inRow(first, "routeBtn"));
    EXPECT_EQ(network.last("getDistances"), (Form{{"from", home}, {"max_distance", 1300}}));
    EXPECT_FALSE(shown("selectInfo"));
    // The colour of a marker's disc as drawn, inside its border.
    const auto disc = [this](const QString& city) {
        // The point lies on the middle line, a quarter of the way down the pin, and is read from a
        // picture of the window, so what counts is the colour really drawn.
        auto* pin = item(markerOf(city));
        const QPointF inside = pin->mapToScene(QPointF(pin->width() / 2, pin->height() / 4));
        return window()->grabWindow().pixelColor(inside.toPoint()).name();
    };
    EXPECT_EQ(disc("Prague"), "#1b67b3");
    tap(markerOf("Prague"));
    EXPECT_EQ(text("selectInfo/distance"), "491 km");
    EXPECT_TRUE(shown("worldMap/line"));
    EXPECT_EQ(disc("Prague"), "#ffb92e") << "the chosen marker stands out";
    tap("routeMap/close");
    tap("tab4");
    tap("fleetMap/close");

    tap(inRow(second, "routeBtn"));
    // One refused and one answered request make two. The second truck starts from the same city,
    // so the distances already held are used again.
    EXPECT_EQ(network.count("getDistances"), 2);
    EXPECT_TRUE(shown(markerOf("Prague")) && !shown("worldMap/line"));
    EXPECT_EQ(disc("Prague"), "#ffb92e") << "the choice is kept";
    tap("startRoute");
    EXPECT_EQ(network.last("startRoute"), (Form{{"trucks", second}, {"city_to", prague}}));
    EXPECT_FALSE(shown("routeMap"));
    EXPECT_EQ(text(inRow(second, "distance")), "491.00 km");
}

TEST_F(Dispatching, TheMapFollowsADragAndZoomsAroundThePointer)
{
    open(2);
    tap(inRow(first, "routeBtn"));
    // Settles first, so that the marker is measured where it comes to rest and not while the map
    // still moves.
    const auto place = [this] {
        settle();
        auto* pin = item(markerOf("Prague"));
        return pin->mapToScene(pin->boundingRect().center()).toPoint();
    };
    const QPoint before = place();
    QTest::mousePress(window(), Qt::LeftButton, {}, before);
    // Five steps of (-40, 20) end at (-200, 100), the point where the button is released.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(window(), before + QPoint(-40, 20) * step);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, before + QPoint(-200, 100));
    const QPoint dragged = place();
    // The marker has to move as far as the pointer did; two pixels are left for rounding.
    EXPECT_LE((dragged - before - QPoint(-200, 100)).manhattanLength(), 2);
    EXPECT_FALSE(shown("selectInfo")) << "a drag that starts on a marker does not choose it";

    // 120 units are one notch of a usual wheel. The pointer rests on the marker, so zooming has to
    // leave the marker in place.
    QWheelEvent turn(dragged, dragged, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &turn);
    EXPECT_EQ(item("worldMap")->property("zoom"), 7);
    EXPECT_LE((place() - dragged).manhattanLength(), 4);
}

TEST_F(Dispatching, TheMapMakesTheMarkersNearItsViewAsItMoves)
{
    open(2);
    tap(inRow(first, "routeBtn"));
    // The map opens at zoom 6, so three taps lead to the 9 that is used for the pixels below.
    for (int step = 0; step < 3; ++step)
        tap("zoomIn");
    QObject* tiles = nullptr;
    for (auto* child : item("worldMap")->findChildren<QObject*>()) {
        if (child->inherits("MapTiles"))
            tiles = child;
    }
    ASSERT_TRUE(tiles);
    // Those that are made, in sight or not.
    const auto markers = [this] {
        // Walks the map's tree of visual items level by level, because a lookup for what is shown
        // would miss markers outside the view.
        QStringList names;
        QList<QQuickItem*> items{item("worldMap")};
        while (!items.isEmpty()) {
            auto* next = items.takeFirst();
            if (next->objectName().startsWith("marker"))
                names.append(next->objectName());
            items += next->childItems();
        }
        return names;
    };
    // Waits after the move, so that markers have been made or let go before they are counted.
    const auto pan = [&](QPointF by) {
        QMetaObject::invokeMethod(tiles, "panBy", Q_ARG(qreal, by.x()), Q_ARG(qreal, by.y()));
        settle();
    };
    const QStringList near = markers();
    ASSERT_FALSE(near.isEmpty());
    EXPECT_FALSE(near.contains(markerOf("Prague"))) << "Prague lies two screens east of Frankfurt at this zoom";

    const auto pixel = [&](int city) {
        QPointF at;
        const QPointF position = positionOf(ENV::city(city)).value();
        QMetaObject::invokeMethod(tiles, "pixelOf", Q_RETURN_ARG(QPointF, at), Q_ARG(QPointF, position), Q_ARG(int, 9));
        return at;
    };
    // Moving the map by the way from Prague to Frankfurt brings Prague to where Frankfurt was, the
    // middle of the view.
    const QPointF way = pixel(home) - pixel(prague);
    for (int step = 0; step < 10; ++step)
        pan(way / 10);
    ASSERT_TRUE(markers().contains(markerOf("Prague")));
    const QRectF map = item("worldMap")->mapRectToScene(item("worldMap")->boundingRect());
    auto* pin = item(markerOf("Prague"));
    EXPECT_LE((pin->mapToScene(pin->boundingRect().center()) - map.center()).manhattanLength(), 2);
    EXPECT_FALSE(markers().contains(near.first())) << "a marker far behind is let go";

    for (int step = 0; step < 10; ++step)
        pan(-way / 10);
    // Back at the start, the same markers have to exist in the same order, with none left over or
    // doubled.
    EXPECT_EQ(markers(), near);
}

TEST_F(Dispatching, ListsPageAndDropCityTrucksThatAreBack)
{
    open(2);
    // Copied before the list is replaced, as it serves as the pattern for the trucks made below.
    const UserTruck model = User::trucks[0];
    const int van = std::ranges::find(User::trucks, 1, &UserTruck::for_city)->id;
    User::trucks = {*User::truck(van)};
    // The van is on its way home with nothing left to drive, so the next update finds it back.
    User::trucks[0].route_destination = home;
    for (int id = 5001; id <= 5017; ++id) {
        User::trucks.append(model);
        User::trucks.last().id = id;
    }
    // A truck without a plate is not listed. Of 18 trucks 17 remain: 15 on the first page, then
    // 5016 and the van on the second.
    User::trucks.last().plate.clear();
    // Opened without a new login, which would replace the list made here.
    openBuilding(BuildingType::Dispatcher, 2);
    EXPECT_EQ(item("trucks")->property("count"), 15);
    tap("nextPage");
    EXPECT_TRUE(shown("ActiveTruck5016") && shown(inRow(van, "cityCompany")));
    EXPECT_FALSE(shown("nextPage"));
    drive(1s);
    // The van is back and leaves the list, so 5016 is alone on the page.
    EXPECT_EQ(item("trucks")->property("count"), 1);

    tap("tab3");
    tap("checkbox");
    EXPECT_EQ(item(inRow(5001, "PremiumCheckbox"))->property("checked"), true);
    tap("sort_dropdown");
    tap("option1");
    EXPECT_EQ(item(inRow(5016, "PremiumCheckbox"))->property("checked"), false) << "sorting unticks everything";
}

} // namespace
