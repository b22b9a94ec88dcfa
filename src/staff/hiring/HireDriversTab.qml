import Dunvarel.Staff

HiringTab {
    picture: "empty/drivers"

    market: HireDrivers {
    }
}
