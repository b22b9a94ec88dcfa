import Dunvarel.Staff

StaffTab {
    staff: ServiceMechanics {
    }
    upgrades: ServiceMechanicsUpgrades {
    }
}
