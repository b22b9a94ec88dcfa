import Dunvarel.Staff

HiringTab {
    picture: "empty/mechanics"

    market: HireMechanics {
    }
}
