/*
 * Serves the requests by which a player upgrades buildings: collect points with clocks, start the
 * build, then wait or pay to skip the time. A build in progress is held in the building's row, as
 * the level being worked on and the time it ends. Both the skip and the passing of time end it
 * through finish, which raises BuildingFinished for other modules. Requests are checked with
 * require and required, which refuse with a key for the message.
 */
#include "world/core/founding.h"
#include "world/core/module.h"
#include "world/store/text.h"

namespace world {
namespace {

Building chosenBuilding(const Player& player, const Form& form)
{
    require(form.integer("location_id") == player.id, "not_yours");
    return required(
        player.db.first<Building>("company_id = ? AND building_type = ?", player.id, form.integer("building_type")));
}

/// Refuses while a build is running, and at the last level.
const BuildingLevel& nextLevel(const Player& player, const Building& building)
{
    require(building.working_finish <= player.now, "build_running");
    return required(findBuildingLevel(building.building_type, building.level + 1), "last_level");
}

void requireOtherBuilding(const Player& player, const BuildingLevel& step)
{
    const Text& need = step.mandatoryLevel; // "type=>level"
    if (need.empty())
        return;
    // "4=>2" is read as type 4, up to the equals sign, and level 2, after the arrow. Both parts
    // must be numbers.
    const auto type = static_cast<building::Type>(parseInteger(need.substr(0, need.find('='))).value());
    const Int level = parseInteger(need.substr(need.find('>') + 1)).value();
    require(player.level(type) >= level, "building_needed", {{"building", buildingName(type)}, {"level", level}});
}

Message about(const char* key, const Building& building)
{
    // Takes the level being worked on, so upgradeBuilding must set it before it asks for this
    // text.
    return {key, {{"building", buildingName(building.building_type)}, {"level", building.working_level}}};
}

void finish(Player& player, Building& building)
{
    building.level = building.working_level;
    building.working_finish = 0;
    // Saved before the event is raised, so listeners that read the database find the new level.
    player.db.save(building);
    player.raise(BuildingFinished{building.building_type, building.level});
}

Reply useClockForBuilding(Player& player, const Form& form)
{
    Building building = chosenBuilding(player, form);
    // Called only for its refusals: no clocks are taken during a build or at the last level.
    nextLevel(player, building);
    // No more clocks are taken than points are missing: with 30 asked and 12 missing, 12 are used.
    // With none missing the request is refused.
    const Int clocks = std::min(form.integer("clocks", 1, tables::mostClockPoints),
                                building.next_level_points - building.current_points);
    require(clocks > 0, "points_complete");
    player.useClocks(clocks);
    building.current_points += clocks;
    player.db.save(building);
    return success({{"user_clocks", player.user().clock}, {"building_clocks", building.current_points}});
}

Reply upgradeBuilding(Player& player, const Form& form)
{
    Building building = chosenBuilding(player, form);
    const BuildingLevel& step = nextLevel(player, building);
    require(building.current_points >= building.next_level_points, "points_missing");
    requireOtherBuilding(player, step);

    // The level itself stays as it is until finish, and a working_level above it marks the build
    // as open.
    building.working_level = step.level;
    building.working_finish = player.now + player.world.paced(step.time);
    // The points start again from 0, already counting towards the level after the one being built.
    building.current_points = 0;
    building.next_level_points = pointsForNextLevel(building.building_type, step.level);
    player.db.save(building);

    // Read before the payment, as the reply gives the balance from before it along with the cost.
    const Int oldMoney = player.company().money;
    player.spend(step.money, Category::Buildings, about("build_paid", building));
    return success({{"old_money", oldMoney}, {"cost", step.money}, {"building", building}}, "build_started");
}

Reply skipBuildingTime(Player& player, const Form& form)
{
    Building building = chosenBuilding(player, form);
    const Int price = player.paySkip(building.working_finish);
    finish(player, building);
    return success({{"diamonds_used", price}});
}

void finishBuilds(Player& player, TimePassed&)
{
    // A build ending exactly now is included. Once finish has made the two levels equal, the row
    // no longer matches, so a build is announced only once.
    for (Building& building : player.db.all<Building>(
             "company_id = ? AND working_level > level AND working_finish <= ?", player.id, player.now)) {
        // Must come before finish, which sets working_finish to 0, as the notice carries the time
        // the build really ended.
        player.notify(about("build_finished", building), building.working_finish);
        finish(player, building);
    }
}

// Constructed during static initialisation, so the module is registered without a call from
// elsewhere.
const Feature feature("buildings", [](Module& module) {
    module.serve(Server::Logistics, "useClockForBuilding", useClockForBuilding);
    module.serve(Server::Logistics, "upgradeBuilding", upgradeBuilding);
    module.serve(Server::Logistics, "skipBuildingTime", skipBuildingTime);
    module.on<TimePassed>(finishBuilds);
});

} // namespace
} // namespace world
