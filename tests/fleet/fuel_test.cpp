/*
 * Checks the fuel station page, both the company's own tanks and the pumps that refill trucks. The
 * tests write tank and truck levels into the session, open a tab and compare the texts shown with
 * the form that is sent. Some change the page while a reply is pending or a row is out of sight,
 * because neither the amount nor the pump chosen may depend on the row's lifetime.
 */
#include "tests/fleet/fleettest.h"

TEST_F(Fleet, FuelIsPricedByTheChosenTanksThatAreBuilt)
{
    User::buildingOf(BuildingType::FuelStation)->level = 3;
    const auto open = [this](double firstMisses, double thirdMisses) {
        // The raw string keeps its backslashes, so the stored text has escaped quotes, which must
        // be gone once the page has been opened.
        User::company.gas_tanks = QString(R"({\"t1\":{\"left\":%1,\"cap\":50000},\"t2\":{\"left\":0,\"cap\":0},)"
                                          R"(\"t3\":{\"left\":%2,\"cap\":100},\"t4\":{\"left\":0,\"cap\":15000}})")
                                      .arg(50000 - firstMisses)
                                      .arg(100 - thirdMisses);
        openBuilding(BuildingType::FuelStation, 2);
    };
    // Each tank is cut to whole litres before adding: 2999.6 and 0.9 give 2,999 and not 3,000,
    // which keeps the price just short of the first discount. From 3,000 litres on, 0.96 applies,
    // giving 2,880.
    const struct {
        double first, third;
        const char *amount, *price, *total;
    } cases[]{
        {2999.6, 0.9, "2,999 L", "Price: 1 EUR/L", "2,999 EUR"},
        {2950, 50, "3,000 L", "Price: 0.96 EUR/L", "2,880 EUR"},
        {40000, 0, "40,000 L", "Price: 0.65 EUR/L", "26,000 EUR"},
    };
    for (const auto& one : cases) {
        open(one.first, one.third);
        EXPECT_EQ(text("fuelAmount"), one.amount);
        EXPECT_EQ(text("pricePerL"), one.price);
        EXPECT_EQ(text("totalPrice"), one.total);
    }
    // Tank 4 has room for 15,000 litres but is beyond the building's level 3, so it adds nothing
    // to the amounts above.
    EXPECT_FALSE(shown("tank4") || User::company.gas_tanks.contains('\\'));

    tap("toggle2");
    ENV::metric = false;
    open(12500, 0);
    EXPECT_EQ(text("tank1/percent"), "75.0%");
    EXPECT_EQ(text("pricePerL"), "Price: 3.41 EUR/L");
    network.refuse("refillTanks", "No");
    tap("refill_button");
    EXPECT_EQ(network.last("refillTanks"), (Form{{"tanks", "t1,t3"}}));
}

TEST_F(Fleet, ThePumpsListTrucksAtHomeByMissingFuel)
{
    User::buildingOf(BuildingType::FuelStation)->level = 1;
    // Trucks 5 and 6 are taken out below, one by a route and one by another city. Truck 3 lacks
    // less than a litre, which leaves trucks 2, 1 and 4.
    for (const float fuel : {300.F, 50.F, 399.5F, 398.5F, 0.F, 10.F})
        addTruck(int(User::trucks.size()) + 1).fuel_left = fuel;
    User::truck(5)->route_destination = 1;
    User::truck(6)->city += 1;
    openBuilding(BuildingType::FuelStation, 3);
    EXPECT_EQ(rowsOf("trucks"), 3);
    // Truck 2 has 50 of 400 litres, and 12.5% is shown as 12%.
    EXPECT_EQ(text("fuelLevel#0"), "Fuel 12%");
    // The shared list itself gets sorted, including trucks the page does not show.
    EXPECT_EQ(User::trucks.first().id, 5);

    // What was sent is what goes in, even when the row is gone by then.
    tap("EachGasTruck-1/detailsButton");
    tap("slider");
    tap("refillPanel/tanks");
    tap("option2");
    network.succeed("refillTruck", R"({"company_tanks": {"t1": {"left": 7, "cap": 9}}})");
    network.hold("refillTruck");
    tap("clickRefill");
    tap("tab2");
    network.release();
    EXPECT_EQ(text("tank1/left"), "7 L");
    EXPECT_EQ(network.last("refillTruck"), (Form{{"truck_id", 1}, {"gas_amount", 50}, {"fuel_pump", "t3"}}));
    // The reply carries the company's tanks but no truck level, so the 50 litres sent are added to
    // 300.
    EXPECT_EQ(User::truck(1)->fuel_left, 350);
}

TEST_F(Fleet, ARefuelRowKeepsItsChoiceWhenScrolledOutOfSight)
{
    User::buildingOf(BuildingType::FuelStation)->level = 1;
    for (int id = 1; id <= 12; ++id)
        addTruck(id).fuel_left = float(100 + id);
    openBuilding(BuildingType::FuelStation, 3);
    tap("EachGasTruck-1/detailsButton");
    tap("EachGasTruck-1/slider");
    tap("EachGasTruck-1/tanks");
    tap("option2");
    const QString amount = text("EachGasTruck-1/refillAmount");

    auto* list = item("trucks");
    list->setProperty("contentY", 12 * 160);
    settle();
    // If the row still existed, the checks below would prove nothing about restoring it.
    ASSERT_EQ(count("EachGasTruck-1"), 0) << "the row should have gone out of sight";
    list->setProperty("contentY", 0);
    settle();
    EXPECT_TRUE(item("EachGasTruck-1/refillPanel")->isVisible());
    EXPECT_EQ(text("EachGasTruck-1/refillAmount"), amount);
    tap("EachGasTruck-1/clickRefill");
    EXPECT_EQ(network.last("refillTruck").at(2), FormField("fuel_pump", "t3"));
}
