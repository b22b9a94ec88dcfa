/*
 * Sends requests from one account that name the records of another, and checks that they are
 * refused and leave no trace. The ids come from the demo company, and a second account is first
 * given what the operations ask for besides ownership. state() turns whole tables into text before
 * the first request and after each one, so that a difference points to the operation behind it. At
 * the end the owner makes two of the same requests, which shows that the ids were good.
 */
#include "world/tests/world_test.h"

namespace world {
namespace {

class Ownership : public WorldTest {
protected:
    /// Everything that belongs to somebody, so that a refusal can be seen to have changed nothing.
    Text state()
    {
        // Whole tables are read and not just the rows of the two accounts, so a change that lands
        // on a third one is seen too. A table that is not in the list can change unnoticed, so a
        // new one that holds belongings has to be added.
        Text all;
        // Each table becomes one line of JSON, which keeps the tables apart when two states are
        // compared by eye.
        for (const Json& rows : {db.rows("SELECT * FROM trucks"),
                                 db.rows("SELECT * FROM trailers"),
                                 db.rows("SELECT * FROM drivers"),
                                 db.rows("SELECT * FROM mechanics"),
                                 db.rows("SELECT * FROM buildings"),
                                 db.rows("SELECT * FROM companies"),
                                 db.rows("SELECT * FROM players"),
                                 db.rows("SELECT * FROM accounts"),
                                 db.rows("SELECT * FROM ledger"),
                                 db.rows("SELECT * FROM loans"),
                                 db.rows("SELECT * FROM notifications"),
                                 db.rows("SELECT * FROM private_messages"),
                                 db.rows("SELECT * FROM chat_lines"),
                                 db.rows("SELECT * FROM friendships"),
                                 db.rows("SELECT * FROM visits"),
                                 db.rows("SELECT * FROM black_list"),
                                 db.rows("SELECT * FROM partnerships"),
                                 db.rows("SELECT * FROM partnership_members"),
                                 db.rows("SELECT * FROM partnership_applications"),
                                 db.rows("SELECT * FROM partnership_contracts"),
                                 db.rows("SELECT * FROM jobs"),
                                 db.rows("SELECT * FROM modifiers"),
                                 db.rows("SELECT * FROM counters"),
                                 db.rows("SELECT * FROM sessions")})
            all += rows.dump() + '\n';
        return all;
    }
};

// A second account names the first one's trucks, staff, trailers, buildings, counters and partnership in every
// operation that takes such an id: each is refused and nothing changes.
TEST_F(Ownership, NoAccountReachesAnothersRecords)
{
    const Client owner = demo();
    const Client other = newcomer("mallory");
    // With the premium table, a warehouse and a partnership of her own, she passes every check but ownership.
    db.run("UPDATE players SET premium_table = ? WHERE id = ?", now + 30 * day, other.id);
    // Building 7 has to stand before the partnership is created, which is otherwise refused with
    // building_needed.
    db.run("UPDATE buildings SET level = 1 WHERE company_id = ? AND building_type IN (7, 8)", other.id);
    db.run("UPDATE companies SET money = 150000 WHERE id = ?", other.id);
    // With a partnership of her own she has a membership and the owner's rights, so requests about
    // the other one's members cannot fail merely for want of these.
    other.ask("createNewPartnership", {{"part_name", "Borrowers"}});
    // Binds the owner's company id to the single placeholder of the query.
    const auto first = [&](Sql sql) { return db.integer(sql, owner.id); };
    // The bare trailer_id in the condition is true when it is not 0. Together with the trailer and
    // the first driver read from this truck's row, detachTrailer and removeDriver name pairs that
    // really belong together.
    const Int truck = first("SELECT id FROM trucks WHERE company_id = ? AND trailer_id ORDER BY id LIMIT 1");
    const Int trailer = db.integer("SELECT trailer_id FROM trucks WHERE id = ?", truck);
    // A trailer on no truck is chosen, because one in use would be refused with trailer_in_use
    // whoever asked.
    const Int looseTrailer = first("SELECT id FROM trailers WHERE company_id = ? AND truck_id = 0 LIMIT 1");
    const Int driver = db.integer("SELECT driver1 FROM trucks WHERE id = ?", truck);
    const Int mechanic = first("SELECT id FROM mechanics WHERE company_id = ? LIMIT 1");
    const Int part = owner.user().part_id;
    // An id of 0 would name no record, and its refusal would prove nothing about ownership, so the
    // test stops here if one is missing.
    ASSERT_TRUE(truck && trailer && looseTrailer && driver && mechanic && part);
    // These two operations carry the user's id in their path and go to the messages server, so
    // their cases have no fields.
    const Text notifications = "notif/user" + std::to_string(owner.userId);
    const Text messages = "prvMsgs/user" + std::to_string(owner.userId);
    // A building is named by its type and a location, which here is the owner's company id.
    const Posted building{{"building_type", 1}, {"location_id", owner.id}};
    // The first list is taken by value and extended as a copy, so building stays unchanged for the
    // cases that use it alone.
    const auto with = [](Posted fields, const Posted& more) {
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    };

    // Each case holds the operation, its fields and the server that answers it. Where a request
    // takes two ids of the owner, both are real, and 100000 plus the partnership's id names its
    // chat channel. A new operation that takes somebody's id needs a line here, or nothing checks
    // it.
    const std::tuple<Text, Posted, Text> cases[]{
        {"skipTruckTime", {{"truck_id", truck}}, "logistics"},
        {"emergencyRepairTruck", {{"truck_id", truck}}, "logistics"},
        {"sellTruck", {{"truck_id", truck}}, "logistics"},
        {"paintTruck", {{"truck_id", truck}, {"paint", "red"}}, "logistics"},
        {"registerTruck", {{"truck_id", truck}}, "logistics"},
        {"unregisterTruck", {{"truck_id", truck}}, "logistics"},
        {"updateAutoRefill", {{"truck_id", truck}, {"value", 1}}, "logistics"},
        {"refillTruck", {{"truck_id", truck}, {"gas_amount", 10}, {"fuel_pump", "t1"}}, "logistics"},
        {"repairTruck", {{"truck_id", truck}, {"part", "engine"}, {"mechanics", mechanic}}, "logistics"},
        {"replacePartTruck",
         {{"truck_id", truck}, {"part", "engine"}, {"quality", 1}, {"mechanics", mechanic}},
         "logistics"},
        {"startRevision", {{"truck_id", truck}, {"mechanic", mechanic}}, "logistics"},
        {"fullRepairTruck", {{"truck_id", truck}}, "logistics"},
        {"addNewDriver", {{"truck_id", truck}, {"driver_id", driver}}, "logistics"},
        {"removeDriver", {{"truck_id", truck}, {"driver_id", driver}}, "logistics"},
        {"attachTrailer", {{"truck_id", truck}, {"trailer_id", looseTrailer}}, "logistics"},
        {"detachTrailer", {{"truck_id", truck}, {"trailer_id", trailer}}, "logistics"},
        {"loadTruck", {{"trucks", truck}, {"transport_id", 1}}, "logistics"},
        {"unloadTruck", {{"trucks", truck}}, "logistics"},
        {"startRoute", {{"trucks", truck}, {"city_to", berlin}}, "logistics"},
        {"custom/drivingStyle.php", {{"trucks", truck}, {"driving_style", 2}}, "logistics"},
        {"reverseRoute", {{"trucks", truck}}, "logistics"},
        {"custom/switchDrivers.php", {{"trucks", truck}}, "logistics"},
        {"emergencyRepairAllTrucks", {{"trucks", truck}}, "logistics"},
        {"loadSupplierLongHaul", {{"truck_id", truck}, {"transport_id", 1}}, "logistics"},
        {"loadCityTruck",
         {{"truck_id", truck}, {"driver_id", driver}, {"cargo_id", 1}, {"company_id", 1}},
         "logistics"},
        {"skipDriverTime", {{"driver_id", driver}}, "logistics"},
        {"fireDriver", {{"driver_id", driver}}, "logistics"},
        {"upgradeDriver", {{"driver_id", driver}}, "logistics"},
        {"addDriverClockPoints", {{"driver_id", driver}, {"clocks", 1}}, "logistics"},
        {"getDriverLicense", {{"driver_id", driver}, {"license", "fragile"}}, "logistics"},
        {"skipMechanicTime", {{"mechanic_id", mechanic}}, "logistics"},
        {"fireMechanic", {{"mechanic_id", mechanic}}, "logistics"},
        {"upgradeMechanic", {{"mechanic_id", mechanic}}, "logistics"},
        {"addMechanicClockPoints", {{"mechanic_id", mechanic}, {"clocks", 1}}, "logistics"},
        {"skipTrailerTime", {{"trailer_id", looseTrailer}}, "logistics"},
        {"sellTrailer", {{"trailer_id", looseTrailer}}, "logistics"},
        {"useClockForBuilding", with(building, {{"clocks", 1}}), "logistics"},
        {"upgradeBuilding", building, "logistics"},
        {"skipBuildingTime", building, "logistics"},
        {"savePushToken", {{"user_id", owner.userId}, {"firebase_id", "x"}}, "logistics"},
        {notifications, {}, "messages"},
        {messages, {}, "messages"},
        {"custom/getChat.php", {{"limit", 30}, {"channel", 100000 + part}}, "logistics"},
        {"getPartnershipContracts/", {{"part_id", part}}, "logistics"},
        {"changePartnershipMemberSettings",
         {{"user_id", owner.userId}, {"nickname", ""}, {"permissions", ""}},
         "logistics"},
        {"firePartnershipMember", {{"user_id", owner.userId}}, "logistics"},
        {"visitCoffeeHouse", {{"user_id", owner.userId}}, "logistics"},
        {"unbanUser", {{"user_id", owner.userId}, {"ban_type", "chat"}}, "logistics"},
    };
    // Taken after the second account is set up, since founding her partnership changes tables that
    // are compared.
    const Text before = state();
    for (const auto& [operation, fields, server] : cases) {
        const Answer answer = other.post(operation, fields, server);
        // The key of the refusal is left open: every error will do, and the body is printed to
        // show which check has answered.
        EXPECT_EQ(answer.status, "error") << operation << ": " << answer.body;
        // Comparing after each request names the operation that changed something. The cases after
        // it fail as well, since the first state is kept, so the first failure is the one to look
        // at.
        EXPECT_EQ(state(), before) << operation;
    }
    // The same requests are the owner's to make.
    EXPECT_TRUE(owner.post(notifications, {}, "messages").httpStatus == 200);
    // This sale comes last because it really takes the trailer away. It can succeed only if the
    // attempts above have left the trailer with its owner and on no truck.
    EXPECT_TRUE(owner.post("sellTrailer", {{"trailer_id", looseTrailer}}).ok());
}

} // namespace
} // namespace world
