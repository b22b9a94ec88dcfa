/*
 * Takes pictures of the hiring, staff and workshop screens. Each test logs in, shapes User data
 * before opening the window that shows it, and then walks from page to page, so a shot depends on
 * the taps before it.
 */
#include "tests/support/gametest.h"

TEST_F(Gallery, staffHiring)
{
    login();
    openBuilding(BuildingType::Headquarter, 3);
    shot("staff-hire-drivers");
    tap("hireDirectly");
    shot("staff-direct-hire-empty");
    for (const char* choice : {"female", "mechanic", "rating4"})
        tap(choice);
    shot("staff-direct-hire");
    tap("directHire/close");
    tap("buildingWindow/close");
    openBuilding(BuildingType::Service, 4);
    shot("staff-hire-mechanics");
}

TEST_F(Gallery, staffDrivers)
{
    login();
    Drivers& trainee = User::drivers[1];
    // 5025 seconds make a countdown of 1:23:45.
    trainee.blocked_finish = startTime + 5025;
    trainee.blocked_reason = labels::training;
    User::drivers[0].clocks = 12;
    openBuilding(BuildingType::Headquarter, 2);
    shot("staff-drivers");
    // The row is addressed by id, so the right driver opens wherever the list puts him.
    tap(QString("EachHiredDriver%1/details").arg(User::drivers[0].id));
    shot("staff-driver");
    tap("training");
    shot("staff-driver-training");
    // Opens the busy driver directly, without going back from the training page.
    emit entries().showDriver(trainee.id);
    shot("staff-driver-busy");
}

TEST_F(Gallery, staffMechanics)
{
    login();
    User::mechanics[2].blocked_finish = startTime + 2710;
    User::mechanics[2].truck = User::trucks[1].id;
    openBuilding(BuildingType::Service, 3);
    shot("staff-mechanics");
    tap("details#0");
    shot("staff-mechanic");
    tap("training");
    shot("staff-mechanic-training");
    User::mechanics[0].rating = 5;
    // No tap follows the edit, so the open page has to be told that the data changed before the
    // next shot.
    User::changed();
    shot("staff-mechanic-trained");
}

TEST_F(Gallery, staffWorkshop)
{
    login();
    User::trucks[1].next_control = startTime;
    User::trucks[1].blocked_finish = startTime + 800;
    openBuilding(BuildingType::Service, 2);
    tap("Away");
    tap("Revision");
    shot("workshop-list");
    tap("details#0");
    shot("workshop-truck");
    tap("Battery/service");
    shot("workshop-replace");
    tap("back");
    tap("revision");
    shot("workshop-revision");
    tap("back");
    tap("Turbocharge/service");
    // A mechanic is assigned before the order, as the crew must match the offer.
    tap("assign#0");
    shot("workshop-repair");
    tap("repair/order");
    advance(4s);
    shot("workshop-truck-busy");
}
