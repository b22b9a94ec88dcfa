// Buying trucks and trailers.

#include "world/core/assets.h"
#include "world/core/module.h"

namespace world {

/// Offers are rolled again from the company and the time whenever they are needed; only the sold ones are stored.
struct TruckOffer {
    RECORD("truck_offers")
    FIELD(Int, code)
    FIELD(Int, truck_id)
    FIELD(Int, engine_id)
    FIELD(Int, km)
    FIELD(Int, year)
    FIELD(Int, price)
    FIELD(Int, city)
};

namespace {

// The time divided by this is the number of the period. All rolled offers change together when it
// goes up.
constexpr Int offersLastFor = 6 * hour;
// Buying a truck of this rating or above with money records the time and adds block_more to the
// reply.
constexpr Int advancedRating = 3;
/// What a KRZ is worth in money, by the truck's rating.
constexpr std::array<float, 5> krzRates{1000, 1030, 1060, 1100, 1130};

// One list of offers. The name is what the form sends as which_truck, and forCity is both compared
// with the model's for_city and built into the offer codes.
struct Market {
    std::string_view name;
    bool used;
    Int forCity;
    // An upper limit; with fewer matching models the list is shorter.
    Int offers;
};
constexpr std::array<Market, 4> markets{
    {{"newLongHaul", false, 0, 6}, {"newCity", false, 1, 4}, {"usedLongHaul", true, 0, 6}, {"usedCity", true, 1, 4}}};

struct SoldOffer {
    RECORD("sold_truck_offers")
    FIELD(Int, company_id)
    FIELD(Int, code)
};

/// A code names the period, the market and the place in the list. The standing offers are those of period 0.
constexpr Int codesPerPeriod = 100;

// Period 5, used city trucks, place 3 gives 500 + (2 + 1) * 10 + 3 = 533. Places must stay below
// 10 and the market part below 100, or two offers would share a code.
Int codeOf(Int period, const Market& market, Int place)
{
    return period * codesPerPeriod + (Int{market.used} * 2 + market.forCity) * 10 + place;
}

Int discounted(const Player& player, Int price)
{
    return std::llround(static_cast<double>(price) * player.factor(Effect::TruckPrice));
}

// At a new price of 100000 and age 2, a long-haul truck has 128300 + 270 km and costs 73 % of new,
// 73000, before the discount. Dividing by 10000 first cuts the price to whole hundreds. The year
// never falls below the model's first.
TruckOffer usedOffer(const Player& player, const TruckModel& model, const Engine& engine, Int age)
{
    const Int newPrice = model.price + engine.price;
    return {.truck_id = model.id,
            .engine_id = engine.id,
            .km = age * (model.for_city ? 18'350 : 64'150) + newPrice % 9973,
            .year = std::max(model.year_min, model.year_max - age),
            .price = discounted(player, newPrice * (85 - 6 * age) / 10'000 * 100),
            .city = player.homeCity()};
}

/// Cheapest model first.
std::vector<TruckOffer> offersOf(const Player& player, const Market& market)
{
    const Int period = player.now / offersLastFor;
    // The same player, period and market give the same rolls, which is how takeOffer finds again
    // what getAvailableTrucks showed. Adding, dropping or reordering a roll below changes the
    // offers of the running period.
    Dice dice{player.id, codeOf(period, market, 0)};
    std::vector<TruckModel> models;
    std::ranges::copy_if(catalogue<TruckModel>(), std::back_inserter(models),
                         [&](const TruckModel& model) { return model.for_city == market.forCity && !model.hide; });
    // Sorting comes before the thinning, which spares only index 0.
    std::ranges::sort(models, {}, &TruckModel::price);
    // The cheapest model always stays, so that a newcomer finds a truck within reach.
    while (std::ssize(models) > market.offers)
        models.erase(models.begin() + dice.between(1, std::ssize(models) - 1));

    std::vector<TruckOffer> offers;
    // Places are numbered before sold offers are left out, so a sale does not shift the codes of
    // the others.
    for (Int place = 1; const TruckModel& model : models) {
        // The cheapest used model is offered without any roll: first engine, age 4, and a code of
        // period 0 that stays the same from one period to the next.
        const bool standing = market.used && place == 1;
        const auto engines = enginesOf(model);
        TruckOffer offer{.truck_id = model.id};
        // A new truck's offer carries only the model, its place and its code; the buyer names the
        // engine in buyNewTruck.
        if (market.used) {
            const Engine engine = standing ? engines.front() : dice.pick(engines);
            offer = usedOffer(player, model, engine, standing ? 4 : dice.between(1, 5));
        }
        offer.id = place++;
        offer.code = codeOf(standing ? 0 : period, market, offer.id);
        // A standing offer skips the lookup and so remains on the list after it is bought.
        if (standing || !player.db.first<SoldOffer>("company_id = ? AND code = ?", player.id, offer.code))
            offers.push_back(offer);
    }
    return offers;
}

Reply getAvailableTrucks(Player& player, const Form& form)
{
    const auto market = std::ranges::find(markets, form.text("which_truck"), &Market::name);
    require(market != markets.end(), "bad_field", {{"field", "which_truck"}});
    return success({{"trucks", offersOf(player, *market)}});
}

/// Takes the offer off the market.
TruckOffer takeOffer(Player& player, const Form& form, bool used)
{
    const Int code = form.integer("truck_code");
    for (const Market& market : markets) {
        // Only markets of the wanted kind are rolled, so the code of a used truck is not found
        // when buying a new one.
        const auto offers = market.used == used ? offersOf(player, market) : std::vector<TruckOffer>();
        if (const auto offer = std::ranges::find(offers, code, &TruckOffer::code); offer != offers.end()) {
            // Rows of past periods can no longer match an offer. In period 5 every code below 500
            // goes, including those of standing offers, which are not looked up anyway.
            player.db.run("DELETE FROM sold_truck_offers WHERE company_id = ? AND code < ?", player.id,
                          player.now / offersLastFor * codesPerPeriod);
            // Hides the offer for the rest of its period. If the purchase is refused later on,
            // this row is undone with it.
            player.add(SoldOffer{.code = code});
            return *offer;
        }
    }
    // Also reached with a code from an earlier period, since the period is part of the code.
    throw Refusal{"truck_offer_gone"};
}

Truck assemble(const Player& player, Int modelId, Int engineId)
{
    requireRoomForTruck(player);
    const TruckModel& model = required(findInCatalogue<TruckModel>(modelId));
    const Engine& engine = required(findInCatalogue<Engine>(engineId));
    // The engine id can come straight from the form, so it must be one made for this model. Hidden
    // models matter for buyTruckKRZ, which does not go through the offers.
    require(!model.hide && engine.truck_id == model.id, "not_found");
    return makeTruck(player, model, engine);
}

Reply payForTruck(Player& player, const Truck& truck)
{
    player.spend(truck.price, Category::Trucks, {"vehicle_bought", {{"name", truck.truck_name}}});
    Reply reply = success({{"truck", player.add(truck)}, {"price", truck.price}},
                          {"truck_bought", {{"name", truck.truck_name}, {"price", truck.price}}});
    if (truck.rating >= advancedRating) {
        player.db.run("UPDATE players SET last_truck = ? WHERE id = ?", player.now, player.id);
        // Goes into the envelope beside the status, not into the data.
        reply.extra["block_more"] = "1";
    }
    return reply;
}

Reply buyNewTruck(Player& player, const Form& form)
{
    Truck truck = assemble(player, takeOffer(player, form, false).truck_id, form.integer("engine"));
    // The offer held no price, so the discount is applied here to the price of the assembled
    // truck.
    truck.price = discounted(player, truck.price);
    return payForTruck(player, truck);
}

Reply buyUsedTruck(Player& player, const Form& form)
{
    constexpr Int good = 4;
    const TruckOffer offer = takeOffer(player, form, true);
    Truck truck = assemble(player, offer.truck_id, offer.engine_id);
    truck.km = static_cast<double>(offer.km);
    truck.year = offer.year;
    // Already discounted by usedOffer; passing it through discounted again would take the
    // reduction off twice.
    truck.price = offer.price;
    // Read from the truck to get its list of parts; every value is then replaced by the same one.
    Conditions conditions = conditionsOf(truck);
    for (auto& part : conditions)
        part.second = good;
    setConditions(truck, conditions);
    return payForTruck(player, truck);
}

// Any visible model can be bought this way, with no offer needed and no discount applied. The
// price is divided by the rate of the truck's rating and rounded up: 100000 at a rate of 1030 is
// 97.09, so 98 KRZ.
Reply buyTruckKRZ(Player& player, const Form& form)
{
    const Truck truck = assemble(player, form.integer("truck_id"), form.integer("engine"));
    // In single precision, as the game works out the price that it shows.
    const auto krz = static_cast<Int>(std::ceil(static_cast<float>(truck.price) / tables::at(krzRates, truck.rating)));
    player.spendKrz(krz);
    return success({{"truck", player.add(truck)}, {"krz", krz}},
                   {"truck_bought_krz", {{"name", truck.truck_name}, {"price", krz}}});
}

Reply buyTrailer(Player& player, const Form& form)
{
    // Here trailer_id goes to makeTrailer to build a new one; in the garage the same field names a
    // trailer already owned.
    const Trailer trailer = makeTrailer(player, form.integer("trailer_id"));
    player.spend(trailer.price, Category::Trailer, {"vehicle_bought", {{"name", trailer.type_name}}});
    return success(player.add(trailer));
}

/// The game reports its tutorial's truck purchase. The tutorial goes on for many steps after it, and a newcomer who
/// starts the game again in the meantime has to find it still there: it ends when the first route is started.
Reply finishTutorial(Player&, const Form&)
{
    return success();
}

const Feature feature("fleet/market", [](Module& module) {
    module.ownedTable<SoldOffer>();
    module.serve(Server::Logistics, "getAvailableTrucks", getAvailableTrucks);
    module.serve(Server::Logistics, "buyNewTruck", buyNewTruck);
    module.serve(Server::Logistics, "buyUsedTruck", buyUsedTruck);
    module.serve(Server::Logistics, "buyTruckKRZ", buyTruckKRZ);
    module.serve(Server::Logistics, "buyTrailer", buyTrailer);
    module.serve(Server::Logistics, "finishTutorial", finishTutorial);
});

} // namespace
} // namespace world
