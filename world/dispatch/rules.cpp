/*
 * Turns the form's list of truck ids into copies of the player's own trucks, refusing an empty
 * choice and, without the premium table, several at once.
 */
#include "world/dispatch/rules.h"

namespace world::dispatch {

std::vector<Truck> chosenTrucks(const Player& player, const Form& form, bool freeForAll)
{
    require(!form.text("trucks").empty(), "no_truck_chosen");
    std::vector<Truck> trucks;
    for (const Int id : form.ids("trucks"))
        trucks.push_back(player.owned<Truck>(id));
    require(trucks.size() == 1 || freeForAll || player.hasPremium(Premium::Table), "table_expired");
    return trucks;
}

} // namespace world::dispatch
