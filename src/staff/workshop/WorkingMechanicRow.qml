import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

Card {
    id: root

    required property employeeCard entry

    signal toggled

    objectName: "WorkingMechanic" + entry.id
    height: 124
    padding: Theme.gap

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Portrait {
            name: root.entry.portrait
            size: 88
        }
        ColumnLayout {
            spacing: 4

            Strong {
                Layout.fillWidth: true
                text: root.entry.name
                shrink: true
            }
            Stars {
                value: root.entry.rating
                size: 26
            }
            Caption {
                Layout.fillWidth: true
                text: root.entry.wage
                shrink: true
            }
        }
        GameButton {
            objectName: "assign"
            implicitWidth: 140
            implicitHeight: 96
            text: root.selected ? Labels.unassign : Labels.assign
            kind: root.selected ? "quiet" : "secondary"
            icon: root.selected ? "person_remove" : "person_add"
            size: Theme.captionSize
            stacked: true
            onClicked: root.toggled()
        }
    }
}
