// The clicker's planes, and the shop in which they buy perks of the main game.

#include "world/core/rewards.h"
#include "world/rewards/clicker.h"

#include <cmath>
#include <ctime>

namespace world {
namespace {

struct Offer {
    std::string_view name;
    std::string_view product;
    /// Money, trucks, stars or hours.
    Int amount;
    Int planes;
};

constexpr std::array<Offer, 14> offers{{
    {"reward_20k", "money", 20'000, 1},
    {"reward_60k", "money", 60'000, 2},
    {"reward_sleep", "sleep", 0, 1},
    {"reward_repair", "service", 25, 3},
    {"reward_2_driver", "driver", 2, 1},
    {"reward_3_driver", "driver", 3, 2},
    {"reward_4_driver", "driver", 4, 3},
    {"reward_5_driver", "driver", 5, 4},
    {"reward_2_truck", "truck", 2, 4},
    {"reward_3_truck", "truck", 3, 6},
    {"reward_4_truck", "truck", 4, 9},
    {"reward_5_truck", "truck", 5, 13},
    {"reward_48_drivers", "premium-driver", 48, 2},
    {"reward_48_speed", "premium-speed", 48, 2},
}};

/// An offer that a company has taken, and cannot take again before the shop is restocked.
struct Redemption {
    RECORD("redemptions")
    FIELD(Int, company_id)
    FIELD(Text, offer)
    FIELD(Int, restocked_at)
};

/// The game counts down to this in its device's time zone, which is this machine's.
Int nextRestock(const Player& player)
{
    const std::time_t now = player.now;
    std::tm local{};
    localtime_r(&now, &local);
    const Int period = player.world.isSpeed() ? hour : 6 * hour;
    return player.now + period - (local.tm_hour * hour + local.tm_min * minute + local.tm_sec) % period;
}

void takeFromStock(Player& player, const Offer& offer)
{
    player.db.run("DELETE FROM redemptions WHERE company_id = ? AND restocked_at <= ?", player.id, player.now);
    require(!player.db.first<Redemption>("company_id = ? AND offer = ?", player.id, offer.name), "offer_sold_out");
    player.add(Redemption{.offer = Text(offer.name), .restocked_at = nextRestock(player)});
}

void repairTrucks(Player& player, Int most)
{
    for (Truck& truck : player.db.all<Truck>("company_id = ? ORDER BY RANDOM() LIMIT ?", player.id, most)) {
        Conditions conditions = conditionsOf(truck);
        for (auto& [part, condition] : conditions)
            condition = 5;
        setConditions(truck, conditions);
        truck.damaged.clear();
        player.db.save(truck);
    }
}

Reply buyPlane(Player& player, const Form&)
{
    Clicker clicker = settledClicker(player);
    const double price = std::pow(10.0, 6 + clicker.planes_bought);
    ++clicker.planes;
    ++clicker.planes_bought;
    pay(player, clicker, price);
    player.count("total_planes");
    return success({{"money", clicker.money}});
}

Reply redeemReward(Player& player, const Form& form)
{
    const auto offer = std::ranges::find(offers, form.text("product"), &Offer::name);
    require(offer != offers.end(), "not_found");
    Clicker clicker = settledClicker(player);
    require(clicker.planes >= offer->planes, "not_enough_planes");
    takeFromStock(player, *offer);
    clicker.planes -= offer->planes;
    player.db.save(clicker);

    Json data{{"reward", {{"product", offer->product}, {"rewardAmount", offer->amount}, {"price", offer->planes}}}};
    if (offer->product == "money") {
        player.earn(offer->amount, Category::Other, "planes_redeemed");
    } else if (offer->product == "sleep") {
        rewards::restDrivers(player);
    } else if (offer->product == "service") {
        repairTrucks(player, offer->amount);
    } else if (offer->product == "driver") {
        requireRoomForDriver(player);
        data["driver"] = rewards::addDriver(player, offer->amount);
    } else if (offer->product == "truck") {
        requireRoomForTruck(player);
        data["truck"] = rewards::addTruck(player, offer->amount);
    } else {
        player.extendPremium(offer->product == "premium-speed" ? Premium::Speed : Premium::Drivers,
                             offer->amount * hour);
    }
    return success(data);
}

const Feature feature("rewards/planes", [](Module& module) {
    module.ownedTable<Redemption>();
    module.serve(Server::Logistics, "clicker/buyPlane.php", buyPlane);
    module.serve(Server::Logistics, "redeemReward", redeemReward);
});

} // namespace

Json redeemPrices()
{
    Json prices;
    for (size_t i = 0; i < offers.size(); ++i)
        prices['p' + std::to_string(i)] = offers[i].planes;
    return prices;
}

} // namespace world
