import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

CardButton {
    id: root

    required property crewView crew
    property alias profileName: profile.objectName
    readonly property bool taken: crew.photo !== ""

    signal profileClicked

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    padding: Theme.gap
    text: taken ? Labels.get_off_driver_title : Labels.select_driver

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Portrait {
            name: root.crew.photo
            size: 104
        }
        ColumnLayout {
            spacing: Theme.tight

            Strong {
                Layout.fillWidth: true
                text: root.taken ? root.crew.name : Labels.select_driver
                color: root.taken ? Theme.ink : Theme.blue
                shrink: root.taken
            }
            Stars {
                visible: root.taken
                value: root.crew.rating
            }
        }
        IconButton {
            id: profile

            Layout.preferredWidth: 72
            visible: root.taken
            icon: "badge"
            text: Labels.details
            onClicked: root.profileClicked()
        }
        IconTile {
            visible: !root.taken
            size: 44
            round: true
            icon: "add"
            color: Theme.green
        }
    }
}
