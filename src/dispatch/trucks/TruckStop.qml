import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

// The city in which a truck stands, with the way home.
RowLayout {
    id: root

    required property truckView entry
    required property EachOwnDispatcher actions

    objectName: "cityGo"
    spacing: Theme.gap

    IconTile {
        size: 68
        round: true
        icon: root.entry.busy ? "hourglass_top" : root.entry.mayUnload ? "flag" : root.entry.hometown ? "home" : "location_city"
        color: root.entry.busy ? Theme.slate : root.entry.mayUnload ? Theme.green : root.entry.hometown ? Theme.blue : Theme.muted
    }
    ColumnLayout {
        spacing: 0

        Figure {
            objectName: "currentCity"
            Layout.fillWidth: true
            text: root.entry.city
            shrink: true
        }
        Caption {
            Layout.fillWidth: true
            text: root.entry.country
            shrink: true
        }
    }
    IconButton {
        objectName: "returnHome"
        Layout.preferredWidth: 68
        Layout.preferredHeight: 68
        visible: root.entry.returnHome
        kind: "quiet"
        icon: "home"
        text: Labels.return_to_home_title
        onClicked: root.actions.askReturnToHome()
    }
}
