pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

RowsView {
    objectName: "trucks"
    model: screen.rows
    emptyPicture: "base/gas_station"
    emptyTitle: Labels.no_trucks_in_gas_station

    delegate: RefuelRow {
        width: ListView.view.width
        tab: screen
    }

    GasStationTrucks {
        id: screen
    }
}
