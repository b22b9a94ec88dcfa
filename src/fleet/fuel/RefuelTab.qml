import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

RowsView {
    objectName: "trucks"
    // A row holds its slider and its tank, so it has to outlive being scrolled out of sight.
    cacheBuffer: Math.min(count, 30) * Theme.rowHeight
    model: screen.rows
    emptyPicture: "base/gas_station"
    emptyTitle: Labels.no_trucks_in_gas_station

    delegate: RefuelRow {
        width: ListView.view.width
    }

    GasStationTrucks {
        id: screen
    }
}
