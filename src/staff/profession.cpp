/*
 * Fills the two records that let the same screens serve drivers and mechanics, and adds a hired
 * person to the matching session list. The screens take their request names, prices and last-hire
 * member from the record they hold, and branch on drives() where the types differ. As drives()
 * compares addresses, these objects must be passed by reference or pointer, never copied.
 */
#include "staff/profession.h"

const Profession Profession::driver{.noun = "driver",
                                    .listOperation = "getDriversList",
                                    .listBlock = "downloadDriversList",
                                    .hireOperation = "hireDriver",
                                    .directHireOperation = "hireDriverKRZ",
                                    .fireOperation = "fireDriver",
                                    .skipOperation = "skipDriverTime",
                                    .clocksOperation = "addDriverClockPoints",
                                    .upgradeOperation = "upgradeDriver",
                                    .krz = ENV::driver_krz,
                                    .lastHire = &UserDB::last_driver,
                                    .pageSize = 30};

// The page size is the largest int, so no int count of mechanics exceeds one page, whereas drivers
// have pages of 30.
const Profession Profession::mechanic{.noun = "mechanic",
                                      .listOperation = "getMechanicsList",
                                      .listBlock = "downloadMechanicsList",
                                      .hireOperation = "hireMechanic",
                                      .directHireOperation = "hireMechanicKRZ",
                                      .fireOperation = "fireMechanic",
                                      .skipOperation = "skipMechanicTime",
                                      .clocksOperation = "addMechanicClockPoints",
                                      .upgradeOperation = "upgradeMechanic",
                                      .krz = ENV::mechanic_krz,
                                      .lastHire = &UserDB::last_mechanic,
                                      .pageSize = std::numeric_limits<int>::max()};

// Reads the one person under the reply's data key and appends it without looking for the same id,
// so call it once per hire.
void Profession::employ(const Json& reply) const
{
    if (drives())
        User::drivers.append(Drivers::storeDriver(reply, "data"));
    else
        User::mechanics.append(Mechanics::storeMechanic(reply, "data"));
}
