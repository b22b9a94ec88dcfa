/*
 * Plays the garage from the player's side: buying, equipping, refuelling and selling trucks,
 * seating drivers, attaching trailers and paying to skip waits. The long test runs against the
 * simulated world and compares the session with a fresh login at several points. The others fill
 * the session by hand and script replies, which lets them answer late, refuse, or return something
 * other than what was asked for. They then check the page, the form sent and the shared User state
 * together.
 */
#include "tests/fleet/fleettest.h"

using testing::ElementsAre;

TEST_F(Fleet, ANewcomerBuysEquipsRefuelsAndSellsATruck)
{
    world.sql("UPDATE companies SET money = 500000 WHERE id = " + QString::number(User::company.id));
    world.sql("UPDATE accounts SET diamonds = 500 WHERE username = 'newcomer'");
    world.sql("UPDATE buildings SET level = 1 WHERE building_type = 6");
    // Drivers without a truck join the company, so that there is someone to seat later. The
    // session learns of these changes through the login that follows.
    world.sql("UPDATE drivers SET company_id = " + QString::number(User::company.id) + " WHERE truck = 0");
    relogin();

    openBuilding(BuildingType::Garage, 4);
    tap("buy_new_long_truck");
    tap("eachEngine#1");
    EXPECT_EQ(text("market/price"), "27,600");
    tap("market/buy");
    EXPECT_FALSE(shown("market"));
    EXPECT_TRUE(success().endsWith(" EUR."));
    // 500,000 less 27,600 for the new truck.
    EXPECT_EQ(User::company.money, 472400);
    tap("buy_used_city_truck");
    EXPECT_EQ(text("market/price"), "7,900");
    tap("infoBuyDirectly");
    EXPECT_EQ(text("premiumMarket/buy"), "BUY - 13 KRZ");
    // This buys one truck for KRZ, and the market below it stays open for a second purchase with
    // money.
    tap("premiumMarket/buy");
    EXPECT_EQ(network.last("buyTruckKRZ"), (Form{{"truck_id", 13}, {"engine", 35}}));
    tap("premiumMarket/close");
    tap("market/buy");
    EXPECT_EQ(network.count("finishTutorial"), 0);
    tap("tab3");
    tap("buy_new_trailer_button");
    tap("eachTrailer#0/button");
    EXPECT_TRUE(dialog().message.contains("'Frigo' for 12,000 EUR"));
    confirm();
    // From 472,400 go 7,900 for the used truck and 12,000 for the trailer. The truck paid in KRZ
    // takes 13 of the 500 diamonds and no money.
    EXPECT_EQ(User::company.money, 452500);
    EXPECT_EQ(User::me.diamonds, 487);
    expectAgreesWithFreshLogin();

    const int id = fleet::truckOfModel(1).id;
    openDetails(id);
    tap("trailer");
    tap("eachTrailer#0/button");
    for (const char* seat : {"driver1", "driver2"}) {
        tap(seat);
        // The first row is right for both seats, because a driver who has been seated is no longer
        // on offer.
        tap("selectButton#0");
    }
    EXPECT_TRUE(shown("details_driver2_profile"));
    tap("details_paint_button");
    tap("alphaSlider");
    tap("updatePaint");
    // A tap lands in the middle of the slider, hence 0.500, and alpha is the first of the four
    // numbers.
    EXPECT_EQ(network.last("paintTruck"), (Form{{"truck_id", id}, {"paint", "0.500|1.000|1.000|1.000"}}));
    EXPECT_FALSE(shown("paintWithKRZ"));
    tap("closePainting");
    // The company's first plate is free, and the second is not.
    for (const char* plate : {"B 1 ONE", "B 2 TWO"}) {
        // In the second round the truck still carries the first plate, which has to go before
        // another can be registered.
        if (shown("details_button_unregister")) {
            tap("details_button_unregister");
            confirm();
        }
        tap("details_button_register");
        tap(fleet::firstButton);
        type("new_register_plate", plate);
        tap("custom_plate_accept");
        EXPECT_FALSE(shown("register_plate_panel"));
        EXPECT_EQ(text("register_plate"), plate);
    }
    // The second plate cost 35: 487 - 35 = 452.
    EXPECT_EQ(User::me.diamonds, 452);
    world.sql("UPDATE trucks SET fuel_left = 399 WHERE id = " + QString::number(id));
    expectAgreesWithFreshLogin();

    openBuilding(BuildingType::FuelStation, 2);
    // 5,000 litres at the discounted 0.96.
    EXPECT_EQ(text("totalPrice"), "4,800 EUR");
    tap("refill_button");
    EXPECT_EQ(text("tank1/percent"), "100%");
    EXPECT_FALSE(shown("refillInfos"));
    tap("tab3");
    tap("detailsButton");
    tap("slider");
    // Of 500 litres 101 are missing, and half of that is 50.5. The row rounds it to 51, but 50
    // whole litres are sent. That makes 449 of 500, shown as 90%, and leaves 4950 in the company's
    // tank.
    EXPECT_EQ(text("refillAmount"), "51 L");
    tap("clickRefill");
    EXPECT_EQ(network.last("refillTruck"), (Form{{"truck_id", id}, {"gas_amount", 50}, {"fuel_pump", "t1"}}));
    EXPECT_EQ(text("fuelLevel"), "Fuel 90%");
    tap("detailsButton");
    EXPECT_EQ(item("refillPanel/tanks")->property("currentText"), "Tank 1 (4950 L)");

    openDetails(id);
    tap("details_button_sell");
    // 40% of the 27,600 paid.
    EXPECT_TRUE(dialog().message.endsWith("11,040 EUR"));
    confirm();
    EXPECT_EQ(rowsOf("trucks"), 2);
    EXPECT_EQ(User::company.money, 452500 - 4800 + 11040);
    // A sale has to release both drivers and the trailer, or they would stay bound to a truck that
    // is gone.
    EXPECT_EQ(std::ranges::count(User::drivers, id, &Drivers::truck), 0);
    EXPECT_EQ(User::trailers.first().truck_id, 0);
    expectAgreesWithFreshLogin();
}

TEST_F(Fleet, TheListIsPagedAndConvertsDistances)
{
    ENV::metric = false;
    labels::dUnit = "mi";
    // One truck more than a page of 20 holds.
    for (int id = 1; id <= 21; ++id)
        addTruck(id).km = 2000;
    User::trucks.last().blocked_finish = GLOBAL::server_time + 2;
    openBuilding(BuildingType::Garage, 2);
    EXPECT_EQ(rowsOf("trucks"), 20);
    // 2000 km at 0.621 miles each.
    EXPECT_EQ(text("EachTruck-1/km"), "1,242 MI");
    tap("nextPage");
    EXPECT_EQ(text("EachTruck-21/timeRemaining"), "00:00:02");
    // When the block runs out, the row must change from the countdown to the mileage by itself.
    advance(2s);
    EXPECT_TRUE(shown("EachTruck-21/km"));

    tap("sort_dropdown");
    tap("option1");
    // Sorting goes back to a full first page, and truck 21 has moved there from the second.
    EXPECT_EQ(rowsOf("trucks"), 20);
    EXPECT_TRUE(shown("EachTruck-21"));
}

TEST_F(Fleet, OnlyThePlayerChangesTheRefillLevel)
{
    addTruck(1).autorefill = 280;
    addTruck(2).autorefill = 123;
    openDetails(1);
    // A stored 280 selects entry 2, while 123 selects entry 0.
    EXPECT_EQ(item("details_auto_refill")->property("current"), 2);
    tap("closeDetails");
    tap("EachTruck-2/detailsButton");
    EXPECT_EQ(item("details_auto_refill")->property("current"), 0);

    network.succeed("updateAutoRefill", R"({"autorefill": 220})");
    tap("details_auto_refill");
    tap("option3");
    settle();
    // Opening two trucks has set the dropdown twice without sending anything. What is sent is the
    // index of the entry, and the server answers with the level to store.
    EXPECT_THAT(network.forms("updateAutoRefill"), ElementsAre(Form{{"truck_id", 2}, {"value", 3}}));
    EXPECT_EQ(User::truck(2)->autorefill, 220);
}

TEST_F(Fleet, ASkipFreesTheTruckItWasSentForAndItsMechanics)
{
    auto& truck = addTruck(1);
    // The reference is used up before the second truck is added, because growing the list may move
    // its elements.
    truck.blocked_finish = GLOBAL::server_time + 9000;
    truck.blocked_reason = "Repair|3";
    addTruck(2).blocked_finish = GLOBAL::server_time + 60;
    User::mechanics = {{.id = 7, .truck = 1, .blocked_finish = GLOBAL::server_time + 9000}};
    User::me.diamonds = 100;
    openDetails(1);
    EXPECT_EQ(text("details_block_reason"), "Repair");
    EXPECT_FALSE(shown("details_button_sell"));
    tap("details_button_skip_time");
    EXPECT_TRUE(dialog().message.contains("90 KRZ"));

    network.succeed("skipTruckTime", R"({"diamonds_used": 90, "other_mechanics": "7|8"})");
    network.hold("skipTruckTime");
    confirm();
    // The page shows truck 2 by the time the reply for truck 1 comes in. Truck 1 must be freed,
    // and truck 2 must keep its own block.
    tap("closeDetails");
    tap("EachTruck-2/detailsButton");
    network.release();
    EXPECT_TRUE(shown("details_button_skip_time"));
    EXPECT_EQ(User::truck(1)->blocked_finish, 0);
    // The mechanic loses both truck and block. The reply also names 8, whom this company does not
    // have, and that must do no harm.
    EXPECT_EQ(User::mechanics.first(), Mechanics{.id = 7});
    EXPECT_EQ(User::me.diamonds, 10);
}

TEST_F(Fleet, ThePickersOfferAFewOfEachSortAndTakeTheServersSeats)
{
    addTruck(1);
    // Driver 2 sits in another truck and is not offered. The loop adds twelve drivers of rating 4,
    // the first of them blocked, and twelve trailers of one type.
    User::drivers = {{.id = 1, .rating = 2}, {.id = 2, .truck = 9, .rating = 5}, {.id = 3, .rating = 3}};
    for (int id = 10; id < 22; ++id) {
        User::drivers.append({.id = id, .rating = 4, .blocked_finish = id == 10 ? GLOBAL::server_time + 3601 : 0});
        User::trailers.append({.id = id, .type = 1});
    }
    openDetails(1);
    tap("trailer");
    // Ten of the twelve trailers of this type are listed.
    EXPECT_EQ(rowsOf("available_trailers"), 10);
    tap("closeTrailersPanel");
    tap("driver1");
    // Five of the twelve with rating 4, plus drivers 1 and 3.
    EXPECT_EQ(rowsOf("available_drivers"), 7);
    // Opening the picker sorts the shared list with the best rating first.
    EXPECT_EQ(User::drivers.first().id, 2);

    tap("hurryUpButton");
    EXPECT_TRUE(dialog().message.contains("20 KRZ"));
    network.succeed("skipDriverTime", R"({"diamonds_used": 20})");
    confirm();
    network.refuse("addNewDriver", "No");
    tap("selectButton#0");
    // After a refusal the panel stays open for another choice.
    EXPECT_TRUE(shown("driversPanel"));
    // Driver 10 was picked for seat 1, yet the reply puts 3 there and 10 in seat 2. The client has
    // to follow the reply.
    network.succeed("addNewDriver", R"({"driver1": 3, "driver2": 10})");
    tap("selectButton#0");
    EXPECT_EQ(network.last("addNewDriver"), (Form{{"truck_id", 1}, {"driver_id", 10}}));

    tap("driver1");
    network.succeed("removeDriver", R"({"driver1": 10, "driver2": 0})");
    confirm();
    EXPECT_FALSE(shown("details_driver2_profile"));
    EXPECT_EQ(network.last("removeDriver"), (Form{{"truck_id", 1}, {"driver_id", 3}}));
    // Once driver 3 is removed, the reply moves 10 up to the first seat, and the second must be
    // empty.
    EXPECT_EQ(User::truck(1)->driver1, 10);
}

TEST_F(Fleet, ADetachedTrailerIsOnOfferAgainOnceItIsFree)
{
    addTruck(1).trailer_id = 4;
    // The trailer's own block outlasts the detaching, so its button first offers to skip the wait
    // and reads SELECT after that.
    User::trailers = {{.id = 4, .truck_id = 1, .type = 1, .blocked_finish = GLOBAL::server_time + 60}};
    User::me.diamonds = 30;
    openDetails(1);
    tap("trailer");
    network.succeed("detachTrailer");
    confirm();
    EXPECT_EQ(network.last("detachTrailer"), (Form{{"truck_id", 1}, {"trailer_id", 4}}));

    tap("trailer");
    tap("eachTrailer/button");
    network.succeed("skipTrailerTime", R"({"diamonds_used": 10})");
    confirm();
    EXPECT_EQ(text("eachTrailer/button"), "SELECT");
    EXPECT_EQ(network.last("skipTrailerTime"), (Form{{"trailer_id", 4}}));
    EXPECT_EQ(User::me.diamonds, 20);
}

TEST_F(Fleet, ARandomPlateMeansAWaitAndIsNotForTheTutorial)
{
    addTruck(1);
    User::company.trucks = 1;
    openDetails(1);
    network.succeed("registerTruck",
                    R"({"currentTime": 1000, "finish": 1090, "reason": "Papers|1", "plate": "X 1", "custom": "0"})");
    // The same taps are made with the tutorial unfinished and then finished. One form in total
    // shows that the first attempt sent nothing.
    for (const int finished : {0, 1}) {
        User::me.tutorial = finished;
        tap("details_button_register");
        tap(fleet::secondButton);
    }
    EXPECT_THAT(network.forms("registerTruck"), ElementsAre(Form{{"truck_id", 1}}));
    // The wait is 1090 - 1000 = 90 seconds, both times taken from the reply.
    EXPECT_EQ(text("details_waiting_time"), "Waiting time: 00:01:30");
}

TEST_F(Fleet, SellingAPagesLastTrailerTurnsBack)
{
    // Trailer 1 gets truck 1 and the others get 0. With 30 to a page, trailer 31 is alone on the
    // second.
    for (int id = 1; id <= 31; ++id)
        User::trailers.append({.id = id, .truck_id = id == 1, .type = 1, .price = 20000});
    openBuilding(BuildingType::Garage, 3);
    EXPECT_TRUE(shown("eachTrailer#0/attached"));
    EXPECT_FALSE(shown("eachTrailer#0/button"));
    tap("nextPage");
    tap("eachTrailer/button");
    // 40% of 20,000.
    EXPECT_TRUE(dialog().message.endsWith("8,000 EUR"));
    network.succeed("sellTrailer", R"({"received": 8000})");
    confirm();
    // The second page is empty after the sale, so the view must return to the first, which is
    // full.
    EXPECT_EQ(rowsOf("trailers"), 30);
    EXPECT_EQ(network.last("sellTrailer"), (Form{{"trailer_id", 31}}));
}
