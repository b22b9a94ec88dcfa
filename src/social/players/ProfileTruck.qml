import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Card {
    id: root

    required property profileTrucks entry

    objectName: "eachProfileTruck"
    padding: 6

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        TruckPicture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.entry.truck_id
            paint: root.entry.paint
            backdrop: "road"
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: 6

            Plate {
                Layout.preferredWidth: 140
                text: root.entry.plate
            }
            Picture {
                Layout.fillWidth: true
                size: 30
                name: Sprites.getRating(root.entry.rating)
            }
        }
    }
}
