import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

Card {
    id: root

    required property recordRow entry
    property alias truckId: row.truck_id
    readonly property bool busy: row.timeRemaining !== ""

    signal assigned

    objectName: "eachSelectDriver"
    width: ListView.view.width
    height: 124
    padding: 10

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Portrait {
            name: row.driver.photo
            size: 100
        }
        ColumnLayout {
            Figure {
                objectName: "name"
                Layout.fillWidth: true
                text: row.driver.name
                shrink: true
            }
            Stars {
                value: row.driver.rating
            }
        }
        IconText {
            objectName: "km"
            Layout.preferredWidth: 180
            icon: "speed"
            iconColor: Theme.blue
            text: row.km
        }
        IconText {
            objectName: "timeRemaining"
            Layout.preferredWidth: 156
            icon: root.busy ? "hourglass_top" : ""
            color: Theme.violet
            weight: Font.ExtraBold
            text: row.timeRemaining
        }
        GameButton {
            objectName: root.busy ? "hurryUpButton" : "selectButton"
            Layout.preferredWidth: 236
            Layout.preferredHeight: 88
            kind: root.busy ? "premium" : "primary"
            picture: root.busy ? "icons/gem" : ""
            text: root.busy ? Labels.hurry_up : Labels.select
            onClicked: root.busy ? row.skipTimeAsk() : row.clickAssign()
        }
    }
    EachSelectDriver {
        id: row

        driverId: root.entry.id
        onAssigned: root.assigned()
    }
}
