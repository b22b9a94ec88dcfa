/*
 * Fills the view of a shown offer in two independent steps, the truck's figures and then those of
 * its engine, and converts a money price to KRZ. Each step writes only its own fields, so a view
 * that is used again must be reset first or it keeps figures of the previous offer.
 */
#include "fleet/market/offers.h"

#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "fleet/figures.h"

void offerView::printTruckInfos(const Truck& truck, const TruckOffer& offer)
{
    model = truck.id;
    truckName = truck.name;
    rating = truck.rating;
    year = QString::number(offer.year);
    // The market rounds a converted mileage to the even neighbour, as it does every converted figure.
    km = format::grouped(format::toWhole(format::roundEven(units::distance(float(offer.km))))) + " " + labels::dUnit;
    price = format::grouped(offer.price);
    fuelTank = figures::whole(units::fuel(float(truck.tank))) + " " + labels::lUnit;
    // Comfort is what fatigue leaves of 10: a fatigue of 3 gives the share of 7 in 10.
    comfort = format::share(10.0 - truck.fatigue, 10);
    if (!truck.for_city)
        return;

    size = format::plain(truck.size) + " T";
    // The position found here indexes all three city tables, so their order must follow 7.5, 12,
    // 18. Another size keeps its text but gets no quantities.
    const auto sizeClass = QList<float>{7.5, 12, 18}.indexOf(truck.size);
    if (sizeClass < 0)
        return;
    const float tonnes = ENV::city_trucks_weight[sizeClass];
    // The markets convert volumes with a coarser factor than the rest of the game.
    const float volume = float(ENV::city_trucks_volume[sizeClass]) * (ENV::metric ? 1 : 35.31F);
    cantityT = ENV::metric ? format::plain(tonnes) : figures::whole(units::weight(tonnes));
    cantityV = figures::whole(volume);
    cantityP = QString::number(ENV::city_trucks_pal[sizeClass]);
}

void offerView::printEngineInfos(const Truck& truck, const Engine& variant)
{
    consumption = Truck::getConsumtion(variant.base_consum, variant.tone_consum, truck.size);
    engine = figures::engine(variant.cc, variant.power);
    pollution = "Euro " + QString::number(variant.euro);
    loadPower = figures::loadPower(variant.cc, variant.power, truck.fatigue, truck.rating);
}

std::optional<qint64> premiumPrice(qint64 price, int rating)
{
    // Rates are stored from index 0, so rating 1 uses the first.
    if (!ENV::truck_krz.has(rating - 1))
        return std::nullopt;
    // Fractions are rounded up: 1000 at a rate of 300 costs 4.
    return format::toWhole(std::ceil(float(price) / ENV::truck_krz[rating - 1]));
}
