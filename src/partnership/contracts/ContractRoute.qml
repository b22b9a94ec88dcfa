import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Partnership

RowLayout {
    id: root

    required property eachAuction contract

    spacing: Theme.tight

    Column {
        spacing: 6

        Icon {
            name: "trip_origin"
            size: 24
            color: Theme.blue
        }
        Icon {
            name: "place"
            size: 24
            color: Theme.red
        }
    }
    Strong {
        objectName: "cities"
        Layout.fillWidth: true
        Layout.preferredHeight: 60
        text: root.contract.cities
        fit: true
    }
    Chip {
        objectName: "distance"
        icon: "route"
        text: root.contract.distance
    }
}
