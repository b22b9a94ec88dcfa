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
    height: 132
    padding: Theme.gap

    GridLayout {
        anchors.fill: parent
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: 4

        Portrait {
            Layout.rowSpan: 2
            name: root.entry.portrait
            size: 92
        }
        Strong {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            text: root.entry.name
            shrink: true
        }
        ColumnLayout {
            spacing: 2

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
            implicitWidth: 160
            implicitHeight: 64
            text: root.selected ? Labels.unassign : Labels.assign
            kind: root.selected ? "quiet" : "secondary"
            size: Theme.captionSize
            onClicked: root.toggled()
        }
    }
}
