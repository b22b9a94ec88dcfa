/*
 * Declares the tables for accounts, companies and what companies own, and adds triggers that keep
 * two running counts on each company. The lambda goes to the module system through a constant
 * built during static initialisation.
 */
#include "world/core/module.h"

namespace world {
namespace {

// The database adjusts the counts within the statement that adds or deletes a row, so other code
// must not adjust them as well. Changing a row's company_id fires none of these triggers. An
// existing trigger of the same name is kept, so an edited body does not reach a database that
// already has it.
void keepCounts(Database& db)
{
    db.run("CREATE TRIGGER IF NOT EXISTS truck_added AFTER INSERT ON trucks BEGIN "
           "UPDATE companies SET trucks = trucks + 1 WHERE id = NEW.company_id; END");
    db.run("CREATE TRIGGER IF NOT EXISTS truck_removed AFTER DELETE ON trucks BEGIN "
           "UPDATE companies SET trucks = trucks - 1 WHERE id = OLD.company_id; END");
    db.run("CREATE TRIGGER IF NOT EXISTS driver_added AFTER INSERT ON drivers BEGIN "
           "UPDATE companies SET drivers = drivers + 1 WHERE id = NEW.company_id; END");
    db.run("CREATE TRIGGER IF NOT EXISTS driver_removed AFTER DELETE ON drivers BEGIN "
           "UPDATE companies SET drivers = drivers - 1 WHERE id = OLD.company_id; END");
}

const Feature feature("core", [](Module& module) {
    module.table<Account>();
    module.table<Session>({"token_digest"});
    module.table<User>({"user_id"});
    module.table<Company>();
    module.table<BlackListEntry>({"company_id"});
    module.table<Job>({"from_id"});
    module.ownedTable<Building>();
    module.ownedTable<Truck>();
    module.ownedTable<Trailer>();
    module.ownedTable<Driver>();
    module.ownedTable<Mechanic>();
    module.ownedTable<Transaction>();
    module.ownedTable<Notification>();
    module.ownedTable<Counter>();
    module.ownedTable<Modifier>();
    module.schema(keepCounts);
});

} // namespace
} // namespace world
