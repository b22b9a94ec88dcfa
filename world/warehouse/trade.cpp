// The companies of a city, what they want and where it can be had.
#include "world/warehouse/trade.h"
#include "world/store/text.h"

#include <cmath>

namespace world::warehouse {
namespace {

// Creates a city's trades when they are first asked for and answers the map's questions about
// them. Rows hold the stocks as they were at updated_at; homeTrades and currentTrade pass each row
// through upToDate, which works out the present stocks from the time gone by, so no background job
// has to change them. That result lives in memory until a caller saves the trade. The request
// handlers check the city with requireHome, then read through homeTrades, which also insists on a
// warehouse.
constexpr size_t firmsPerCity = 12;
constexpr Int daysToUseUp = 4;

std::vector<Int> cargosOf(const Firm& firm)
{
    std::vector<Int> ids;
    for (const auto& id : split(firm.cargos, ','))
        ids.push_back(parseInteger(id).value());
    return ids;
}

/// Another firm that deals in the cargo, or else another branch of the same.
Int supplierOf(const Firm& customer, Int cargo)
{
    // The first match in catalogue order wins, so customers of the same cargo share one supplier,
    // except that this firm itself gets the next match.
    for (const Firm& firm : catalogue<Firm>())
        if (firm.id != customer.id && std::ranges::count(cargosOf(firm), cargo))
            return firm.id;
    return customer.id;
}

void openTrades(World& world, Int city)
{
    // The dice start from the city alone, not from clock or player. Each draw moves the ones after
    // it, so an added or reordered draw changes the trades that a city gets.
    Dice dice{city};
    // A copy, because firms are struck out at random until twelve remain. A shorter catalogue is
    // used whole.
    std::vector<Firm> firms = catalogue<Firm>();
    while (firms.size() > firmsPerCity)
        firms.erase(firms.begin() + dice.between(0, std::ssize(firms) - 1));
    // Only whole hundreds of kilometres are paid for.
    auto near = world.citiesNear(city, 8);
    std::erase_if(near, [&](const City& other) { return world.distance(city, other.id) <= 50; });

    for (const Firm& firm : firms) {
        // Drawn once per firm, so all its trades share the same far city.
        const Int farCity = dice.between(2, 9);
        for (const Int id : cargosOf(firm)) {
            const Cargo& cargo = *findInCatalogue<Cargo>(id);
            // Stocks are multiples of this amount. A demand is 3 to 8 of them and a supplier's
            // stock 8 to 16, so 90 to 240 against 240 to 480 for types other than "v": a full
            // supplier can always cover the whole demand.
            const Int fullTrailer = cargo.load_type == "v" ? 90 : 30;
            const Int capacity = fullTrailer * dice.between(3, 8);
            const Int stock = fullTrailer * dice.between(8, 16);
            // The draw for held runs past 100 percent and is cut off at capacity, so some firms
            // start out full: 110 percent of 90 gives 99, stored as 90. Prices are rounded to two
            // decimals.
            world.db.insert(Trade{.world_id = world.id,
                                  .city = city,
                                  .firm = firm.id,
                                  .far_city = farCity,
                                  .cargo_id = id,
                                  .price = std::round(cargo.price * dice.number(2.2, 2.8) * 100) / 100,
                                  .capacity = capacity,
                                  .held = double(std::min(capacity, capacity * dice.between(0, 110) / 100)),
                                  .supplier_city = dice.pick(near).id,
                                  .supplier_firm = supplierOf(firm, id),
                                  .supplier_capacity = stock,
                                  .supplier_held = double(stock * dice.between(50, 100) / 100),
                                  .updated_at = world.now});
        }
    }
}

// Works on a copy and writes nothing. As updated_at moves along with the stocks, a second call at
// the same moment changes nothing, and no time is counted twice after a save.
Trade upToDate(const World& world, Trade trade)
{
    // Clock time is stretched by the world's pace before it is turned into days.
    const double days = double((world.now - trade.updated_at) * world.pace()) / day;
    const auto full = double(trade.supplier_capacity);
    // A firm uses a quarter of its capacity a day: with a capacity of 120 and 100 held, 70 are
    // left after one day and none after four.
    trade.held = std::max(0.0, trade.held - days / daysToUseUp * double(trade.capacity));
    // The supplier regains its whole stock in one day, so half a day adds 240 to a stock of 480,
    // up to the maximum.
    trade.supplier_held = std::min(full, trade.supplier_held + days * full);
    trade.updated_at = world.now;
    return trade;
}

Reply getCompaniesFromCity(Player& player, const Form& form)
{
    requireHome(player, form.integer("city"));
    Json firms = Json::array();
    // Comparing with the last entry is enough to list a firm once as long as its trades follow one
    // another, which is how openTrades inserts them.
    for (const Trade& trade : homeTrades(player))
        if (firms.empty() || firms.back()["company_id"] != trade.firm)
            firms.push_back({{"company_id", trade.firm}, {"company_name", firmOf(trade).name}});
    return success(firms);
}

Reply getDemandsFromCity(Player& player, const Form& form)
{
    requireHome(player, form.integer("city"));
    Json demands = Json::array();
    for (const Trade& trade : homeTrades(player))
        if (trade.firm == form.integer("company_id"))
            demands.push_back(demandJson(trade));
    // A firm without trades in this city is refused rather than answered with an empty list.
    require(!demands.empty(), "not_found");
    return success(demands);
}

Reply getCloseSupplier(Player& player, const Form& form)
{
    requireHome(player, form.integer("city"));
    const Trade trade = chosenTrade(player, form);
    const Cargo& cargo = cargoOf(trade);
    // The id is the trade's, not the supplier's; loadSupplierLongHaul looks up the same id from
    // "transport_id".
    const Json supplier{{"id", trade.id},
                        {"trailers", cargo.trailers},
                        {"load_type", cargo.load_type},
                        {"weight_pal", cargo.weight_pal},
                        {"weight_vol", cargo.weight_vol},
                        {"company_id", trade.supplier_firm},
                        {"city", trade.supplier_city},
                        {"max", trade.supplier_capacity},
                        {"available", trade.supplier_held}};

    const City& there = player.world.city(trade.supplier_city);
    // Measured from the supplier's city to every other one, while the "distance" beside the
    // supplier is that from the home city.
    Json distances = Json::array();
    for (const City& city : player.world.cities())
        if (city.id != there.id)
            distances.push_back({{"to", city.id}, {"distance", distance(there, city)}});
    return success({{"supplier", {{"supplier", supplier}, {"distance", player.world.distance(trade.city, there.id)}}},
                    {"distances", distances}});
}

const Feature feature("warehouse/trade", [](Module& module) {
    module.table<Trade>({"city"});
    module.serve(Server::Map, "getCompaniesFromCity", getCompaniesFromCity);
    module.serve(Server::Map, "getDemandsFromCity", getDemandsFromCity);
    module.serve(Server::Map, "getCloseSupplier", getCloseSupplier);
});

} // namespace

std::vector<Trade> homeTrades(const Player& player)
{
    player.requireBuilding(building::Warehouse);
    const Int city = player.homeCity();
    // Without this check, each call would insert another set of trades for the city.
    if (!player.db.integer("SELECT 1 FROM local_trades WHERE city = ? AND world_id = ?", city, player.world.id))
        openTrades(player.world, city);
    auto trades = player.db.all<Trade>("city = ? AND world_id = ?", city, player.world.id);
    // The rows in the database keep their old stocks and time; only the returned copies move on.
    for (Trade& trade : trades)
        trade = upToDate(player.world, trade);
    return trades;
}

// Searches the home city's trades alone, so a firm and cargo from elsewhere are refused like a
// pair that does not exist.
Trade chosenTrade(const Player& player, const Form& form)
{
    for (const Trade& trade : homeTrades(player))
        if (trade.firm == form.integer("company_id") && trade.cargo_id == form.integer("cargo_id"))
            return trade;
    throw Refusal{"not_found"};
}

// The id is matched within the world only. Whether the trade belongs to the player's city is for
// the caller to check, as loadSupplierLongHaul does with requireHome.
Trade currentTrade(const World& world, Int id)
{
    return upToDate(world, required(world.db.first<Trade>("id = ? AND world_id = ?", id, world.id)));
}

void requireHome(const Player& player, Int city)
{
    require(city == player.homeCity(), "not_found");
}

const Firm& firmOf(const Trade& trade)
{
    return required(findInCatalogue<Firm>(trade.firm));
}

const Cargo& cargoOf(const Trade& trade)
{
    return required(findInCatalogue<Cargo>(trade.cargo_id));
}

// The available amount is cut to one decimal, not rounded, so that it never shows more than is
// held: 12.37 becomes 12.3.
Json demandJson(const Trade& trade)
{
    const Cargo& cargo = cargoOf(trade);
    return {{"company_id", trade.firm},
            {"company_name", firmOf(trade).name},
            {"city", trade.city},
            {"far_city", trade.far_city},
            {"cargo_id", cargo.id},
            {"cargo_name", cargo.name},
            {"max", trade.capacity},
            {"available", std::floor(trade.held * 10) / 10},
            {"load_type", cargo.load_type},
            {"weight_pal", cargo.weight_pal},
            {"weight_vol", cargo.weight_vol},
            {"trailers", cargo.trailers},
            {"fragile", cargo.fragile},
            {"danger", cargo.danger},
            {"price", trade.price}};
}

double weightOf(const Cargo& cargo, double quantity)
{
    // A quantity of type "t" is already in tonnes; the others count units with a weight in
    // kilograms from the cargo.
    const Int kilograms = cargo.load_type == "t" ? 1000 : cargo.load_type == "v" ? cargo.weight_vol : cargo.weight_pal;
    // Rounds to ten kilograms, then gives tonnes: 7 units of 455 kg are 3185 kg, which becomes 319
    // and then 3.19.
    return std::round(quantity * double(kilograms) / 10) / 100;
}

void requireReady(const Player& player, const Truck& truck)
{
    // A truck on its way out to a supplier has no cargo name either, so this check does not
    // replace requireStanding.
    require(truck.transport_cargo.empty(), "unload_first");
    require(truck.damaged.empty(), "truck_broken_down", {{"plate", truck.plate}});
    requireMaintained(player, truck);
    requireRoomOnRoad(player);
}

void assignLoad(const Player& player, Truck& truck, const Trade& trade, double quantity)
{
    clearLoad(truck);
    truck.transport_id = trade.id;
    truck.transport_type = cargoOf(trade).load_type;
    truck.transport_cantity = quantity;
    // Kept with the truck so that requireRoom can add up loads on the road without looking up
    // their trades.
    truck.transport_weight = weightOf(cargoOf(trade), quantity);
    truck.transport_load_time = player.now;
}

} // namespace world::warehouse
