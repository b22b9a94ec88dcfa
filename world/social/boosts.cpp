#include "world/core/module.h"
#include "world/store/embedded.h"

#include <cmath>

namespace world {
namespace {

constexpr std::string_view source = "coffee";

struct Boost {
    RECORD("boosts")
    FIELD(Text, type)
    /// A speed-up's factor, an energy drink's percentage, a premium feature's hours.
    FIELD(Int, package)
    FIELD(Int, minutes)
    FIELD(Int, price)
};

/// All zero when none is running.
Modifier running(const Player& player, Effect effect)
{
    for (const Modifier& modifier : player.modifiers(effect))
        if (modifier.source == source)
            return modifier;
    return {};
}

Reply getCoffeeShopRedeem(Player& player, const Form&)
{
    const Modifier speedup = running(player, Effect::Speed);
    const Modifier energy = running(player, Effect::Fatigue);
    return success({{"speedup_value", std::lround(speedup.factor)},
                    {"speedup_finish", speedup.ends_at},
                    {"energy_value", energy.id ? std::lround(100 * (1 - energy.factor)) : 0},
                    {"energy_finish", energy.ends_at},
                    {"coffees", player.counter("coffees")}});
}

/// Tells when it ends.
Int start(Player& player, const Boost& boost)
{
    const Int seconds = boost.minutes * minute;
    if (boost.type.starts_with("premium"))
        return player.extendPremium(boost.type == "premiumspeed"     ? Premium::Speed
                                    : boost.type == "premiumdrivers" ? Premium::Drivers
                                                                     : Premium::Table,
                                    seconds);

    const Effect effect = boost.type == "speedup" ? Effect::Speed : Effect::Fatigue;
    require(!running(player, effect).id, "boost_running");
    const auto amount = static_cast<double>(boost.package);
    player.setModifier(effect, source, effect == Effect::Speed ? amount : 1 - amount / 100, player.now + seconds);
    return player.now + seconds;
}

Reply redeemCoffees(Player& player, const Form& form)
{
    player.requireBuilding(building::CoffeeHouse);
    const auto boost = std::ranges::find_if(catalogue<Boost>(), [&](const Boost& offer) {
        return offer.type == form.text("type") && offer.package == form.integer("package");
    });
    require(boost != catalogue<Boost>().end(), "not_found");
    require(player.counter("coffees") >= boost->price, "not_enough_coffees");
    player.count("coffees", -boost->price);
    const Int finish = start(player, *boost);
    return success(
        {{"type", boost->type}, {"value", boost->package}, {"finish", finish}, {"coffees", player.counter("coffees")}});
}

const Feature feature("social/boosts", [](Module& module) {
    module.serve(Server::Logistics, "getCoffeeShopRedeem", getCoffeeShopRedeem);
    module.serve(Server::Logistics, "redeemCoffees", redeemCoffees);
});

} // namespace
} // namespace world
