import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Warehouse

StripTile {
    id: root

    required property truckTile entry

    objectName: "truckSupplier" + entry.id
    width: entry.trailerType > 0 ? 380 : 300
    text: entry.plate
    selected: entry.selected

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.tight

        TruckPicture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 100
            model: root.entry.model
            paint: root.entry.paint
            trailerType: root.entry.trailerType
            backdrop: trailerType > 0 ? "road" : "city"
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: 0

            Plate {
                Layout.preferredWidth: 148
                visible: text !== ""
                text: root.entry.plate
            }
            Spacer {
            }
            Stars {
                value: root.entry.rating
                size: 22
            }
        }
    }
}
