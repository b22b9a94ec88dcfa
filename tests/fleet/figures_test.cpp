/*
 * Checks figures and texts that the garage and market views derive from a truck, without opening a
 * page. The tests fill the shared User, ENV and labels state, call the conversion directly and
 * compare the result. Switching the unit setting between two calls shows that values are worked
 * out anew on each call.
 */
#include "fleet/garage/truckviews.h"
#include "fleet/market/offers.h"
#include "tests/support/coretest.h"

using FleetFigures = CoreTest;

TEST_F(FleetFigures, FollowTheUnits)
{
    const UserTruck truck{.trailer_id = 1,
                          .size = 7.5,
                          .tank = 400,
                          .confort_rate = 41,
                          .rating = 3,
                          .base_consum = 10,
                          .tone_consum = 2,
                          .cc = 12.8F,
                          .power = 480};
    User::trailers = {{.id = 1, .capacity = 24, .volume = 90}};
    // A lambda, because the figures must be read again after the units change.
    const auto figures = [&] {
        const auto shown = truckDetails::of(truck);
        return QStringList{shown.consumption,    shown.engine,         shown.capacity,
                           shown.trailer.weight, shown.trailer.volume, shown.trailer.europal}
            .join("; ");
    };
    labels::vUnit = "m3";
    EXPECT_EQ(figures(), "17 L/100KM @ 400L; 12.8L @ 480 HP; 17.5 T; 24T; 90 m3; ");
    ENV::metric = false;
    // 17 litres per 100 km are 235.215 / 17 = 13.84 miles per gallon, 400 litres are 106 gallons,
    // and 90 cubic metres are 3178 cubic feet. The volume unit is a text of its own and stays as
    // set above.
    EXPECT_EQ(figures(), "13.84 L/100KM @ 106L; 12.8L @ 480 HP; 38,614 T; 52,920; 3178 m3; ");
}

TEST_F(FleetFigures, ACityTrucksLegEndsAtTheCompanyWhileItIsLoaded)
{
    ENV::cities = {{.id = 1, .name = "Graz", .country = "Austria"}};
    UserTruck truck{.for_city = 1,
                    .transport_cargo = "Milk",
                    .transport_supplier_id = 2,
                    .city = 1,
                    .route_destination = 1,
                    .route_distance = 20,
                    .route_remaining = 5};
    // The destination is the truck's own city, so the cargo decides the direction: loaded, it
    // heads for the company. Progress is (20 - 5) / 20 = 0.75.
    EXPECT_EQ(truckDetails::of(truck).where, (whereabouts{.onRoute = true,
                                                          .fromCity = "Graz\nAustria",
                                                          .cityCompanyTo = "companies/2",
                                                          .progress = 0.75,
                                                          .remaining_distance = "5.00 km"}));
    truck.transport_cargo.clear();
    // With no distance to divide by, progress has to stay at its default.
    truck.route_distance = 0;
    EXPECT_EQ(truckDetails::of(truck).where, (whereabouts{.onRoute = true,
                                                          .toCity = "Graz\nAustria",
                                                          .cityCompanyFrom = "companies/2",
                                                          .remaining_distance = "5.00 km"}));
}

TEST_F(FleetFigures, TheKrzPriceIsRoundedUp)
{
    // 2060 is the last price that costs 2, and one more costs 3. With 6 as the second argument
    // there is no such price at all, which is not the same as zero.
    EXPECT_EQ(premiumPrice(2060, 2), 2);
    EXPECT_EQ(premiumPrice(2061, 2), 3);
    EXPECT_EQ(premiumPrice(2061, 6), std::nullopt);
}

TEST_F(FleetFigures, AUsedOffersConvertedMileageRoundsHalvesToEven)
{
    ENV::metric = false;
    labels::dUnit = "mi";
    // At 0.621 miles per kilometre, 500 km are 310.5 and 1500 km are 931.5. Both go to the even
    // neighbour, while rounding halves up would give 311.
    for (const auto& [km, shown] : {std::pair{1000, "621 mi"}, {500, "310 mi"}, {1500, "932 mi"}}) {
        offerView view;
        view.printTruckInfos(Truck{.id = 1}, TruckOffer{.km = km});
        EXPECT_EQ(view.km, shown) << km;
    }
}
