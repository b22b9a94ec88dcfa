// The truck that a newcomer is given near the end of the tutorial.

#include "world/core/assets.h"
#include "world/core/module.h"

namespace world {
namespace {

/// Of rating 1, so that any driver may take it.
constexpr Int giftModel = 1;

Reply truckBonus(Player& player, const Form&)
{
    User user = player.user();
    // The game asks again in every run, and must not show a warning for it.
    if (user.bonus_truck)
        return {.status = "none"};
    user.bonus_truck = 1;
    player.db.save(user);
    // It comes even to a full garage, since the player has no say in when it is asked for.
    const Truck truck = player.add(makeTruck(player, giftModel));
    return success({{"truck", truck}}, {"bonus_truck_granted", {{"name", truck.truck_name}}});
}

const Feature feature("startup/bonus_truck",
                      [](Module& module) { module.serve(Server::Logistics, "truckBonus", truckBonus); });

} // namespace
} // namespace world
