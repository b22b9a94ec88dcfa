/*
 * Takes named pictures of the base, of the window of each building kind, and of building states
 * that a plain login does not show.
 */
#include "buildings/buildingkinds.h"
#include "tests/support/gametest.h"

TEST_F(Gallery, buildings)
{
    login();
    shot("base");
    for (const auto& kind : buildingKinds()) {
        openBuilding(kind.type);
        shot(QString("building-") + kind.key);
    }
}

TEST_F(Gallery, buildingStates)
{
    login();
    // Overwrites the record in User and announces the change before opening, so that base and
    // window both show the new state.
    const auto show = [this](int type, CompanyBuildings state, const QString& name) {
        state.building_type = type;
        *User::buildingOf(type) = state;
        User::changed();
        openBuilding(type);
        shot(name);
    };
    show(BuildingType::FuelStation, {.current_points = 2, .next_level_points = 5}, "building-not-built");
    // At level 1 the Headquarter is too low for a garage that wants to leave level 4, which brings
    // up the requirement.
    User::buildingOf(BuildingType::Headquarter)->level = 1;
    show(BuildingType::Garage, {.level = 4, .current_points = 30, .next_level_points = 30}, "building-requirement");
    tap("upgradeButton");
    shot("building-upgrade-dialog");
    press(Qt::Key_Escape);
    User::me.clock = 0;
    show(BuildingType::Garage, {.level = 1, .current_points = 3, .next_level_points = 10}, "building-no-clock-points");
    show(BuildingType::Warehouse, {.working_finish = startTime + 5000, .working_level = 1}, "building-in-progress");
    tap("finish_now");
    shot("building-skip-dialog");
    press(Qt::Key_Escape);
    show(BuildingType::Dispatcher, {.level = 5}, "building-last-level");
    // The window has to go, or it would cover the base in the last picture.
    tap("close");
    shot("base-with-plots");
}
