import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

TruckCard {
    id: root

    signal detailsClicked

    objectName: "EachTruck-" + truck.id

    Item {
        implicitWidth: 200
        implicitHeight: 96

        Row {
            objectName: "seats"
            visible: !root.truck.forCity
            spacing: Theme.tight

            Portrait {
                name: root.truck.driver1.photo
                size: 96
            }
            Portrait {
                name: root.truck.driver2.photo
                size: 96
            }
        }
        Chip {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            visible: root.truck.forCity
            icon: "location_city"
            text: Labels.city
            tone: Theme.blue
            upper: true
        }
    }
    Divider {
        vertical: true
    }
    ColumnLayout {
        spacing: Theme.gap

        IconText {
            readonly property bool busy: root.truck.timeRemaining !== ""

            objectName: busy ? "timeRemaining" : "km"
            Layout.fillWidth: true
            icon: busy ? "hourglass_top" : "speed"
            iconColor: busy ? Theme.violet : Theme.blue
            text: busy ? root.truck.timeRemaining : root.truck.km
            size: Theme.figureSize
            weight: Font.ExtraBold
        }
        Chip {
            objectName: "home"
            visible: root.truck.home && !root.truck.forCity
            icon: "home"
            text: Labels.home
            tone: Theme.green
            upper: true
        }
    }
    GameButton {
        objectName: "detailsButton"
        Layout.preferredWidth: 236
        Layout.preferredHeight: 88
        icon: "search"
        text: Labels.details
        onClicked: root.detailsClicked()
    }
}
