import Dunvarel.Staff

StaffTab {
    staff: HeadquarterDrivers {
    }
    upgrades: HeadquarterDriversUpgrades {
    }
}
