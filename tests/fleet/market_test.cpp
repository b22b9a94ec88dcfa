/*
 * Buys trucks through the garage's market by tapping, then checks the screen, the forms posted and
 * the player's state in `User`. Where a test needs a certain answer, it scripts it on `network`,
 * and has to do so before the tap that sends the request. The cases cover a refused purchase, a
 * failed reload, the tutorial and a reply that cannot be read.
 */
#include "tests/fleet/fleettest.h"

TEST_F(Fleet, AMarketBuysWhatItShowsAfterAnotherWasOpenOverIt)
{
    // The tap on eachTruck#1 has to end in code 73, the third offer here, so a row's place is not
    // its place in the reply.
    network.succeed("getAvailableTrucks", R"({"trucks": [{"id": 1, "code": 71, "truck_id": 99},
        {"id": 2, "code": 72, "truck_id": 1}, {"id": 3, "code": 73, "truck_id": 3}]})");
    openBuilding(BuildingType::Garage, 4);
    tap("buy_new_long_truck");
    tap("eachTruck#1");
    tap("eachEngine#2");
    tap("infoBuyDirectly");
    tap("premiumMarket/eachTruck#4");
    tap("premiumMarket/close");

    network.refuse("buyNewTruck", "No");
    tap("market/buy");
    EXPECT_EQ(text("market/price"), "51,200");
    EXPECT_EQ(network.last("buyNewTruck"), (Form{{"truck_code", 73}, {"engine", 7}}));
    EXPECT_TRUE(User::trucks.isEmpty());
}

TEST_F(Fleet, AFailedReloadLeavesNothingToBuy)
{
    openBuilding(BuildingType::Garage, 4);
    tap("buy_used_long_truck");
    EXPECT_TRUE(shown("market/buy"));
    network.fail("getAvailableTrucks", "Timed out");
    tap("cityOffers");
    EXPECT_FALSE(shown("market/buy") || shown("market/spinner") || shown("noTrucks"));
    EXPECT_EQ(network.last("getAvailableTrucks"), (Form{{"which_truck", "usedCity"}}));

    // An empty list is still an answer: it brings up noTrucks, which the failed load above must
    // not.
    network.succeed("getAvailableTrucks", R"({"trucks": []})");
    tap("cityOffers");
    EXPECT_TRUE(shown("noTrucks") && shown("infoBuyDirectly"));
}

TEST_F(Fleet, OnlyAUsedTruckFinishesTheTutorial)
{
    QObject::disconnect(&entries(), &Entries::getTutorial, nullptr, nullptr); // Its overlay would take the taps.
    User::me.tutorial = 0;
    openBuilding(BuildingType::Garage, 4);
    for (const auto& [door, posts] : {std::pair{"buy_new_city_truck", 0}, {"buy_used_long_truck", 1}}) {
        tap(door);
        tap("market/buy");
        EXPECT_FALSE(shown("market"));
        // The count runs on over both purchases: 0 after the new truck, 1 after the used one.
        EXPECT_EQ(network.count("finishTutorial"), posts);
    }
    EXPECT_EQ(User::me.tutorial, 0);
}

TEST_F(Fleet, AnUnreadablePurchaseIsNotOfferedAgain)
{
    const qint64 money = User::company.money;
    openBuilding(BuildingType::Garage, 4);
    tap("buy_new_long_truck");
    expectLog("Unreadable");
    // The truck is unreadable but the price is not, so the 100 is still taken.
    network.succeed("buyNewTruck", R"({"truck": {}, "price": 100})");
    tap("market/buy");
    EXPECT_FALSE(shown("market"));
    EXPECT_TRUE(User::trucks.isEmpty());
    EXPECT_EQ(User::company.money, money - 100);
}
