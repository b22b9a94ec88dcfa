import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Fleet

// The part that the rows of the garage and of the gas station share. Children continue the row.
Card {
    id: root

    required property eachOwnTruck truck
    default property alias columns: line.data

    height: Theme.rowHeight
    padding: 6

    content: RowLayout {
        id: line

        anchors.fill: parent
        anchors.rightMargin: 10
        spacing: Theme.margin

        TruckPicture {
            Layout.preferredWidth: 400
            Layout.fillHeight: true
            model: root.truck.model
            paint: root.truck.paint
            trailerType: root.truck.trailerType
            backdrop: root.truck.forCity ? "city" : "road"
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 280
            spacing: Theme.tight

            Figure {
                objectName: "name"
                Layout.fillWidth: true
                text: root.truck.name
                shrink: true
            }
            Stars {
                value: root.truck.rating
            }
            Plate {
                objectName: "registerPlate"
                text: root.truck.registerPlate
            }
        }
    }
}
