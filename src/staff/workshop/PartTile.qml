import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

Well {
    id: root

    required property workshopPart entry

    signal serviceClicked

    objectName: entry.part
    padding: Theme.gap

    GridLayout {
        anchors.fill: parent
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: 4

        Picture {
            Layout.fillHeight: true
            implicitWidth: 104
            name: root.entry.picture
        }
        ColumnLayout {
            spacing: 2

            Strong {
                Layout.fillWidth: true
                text: root.entry.name
                shrink: true
            }
            Caption {
                objectName: "condition"
                Layout.fillWidth: true
                text: root.entry.condition
                color: root.entry.serviceable ? Theme.red : Theme.muted
            }
        }
        RowLayout {
            Layout.columnSpan: 2
            Layout.fillHeight: false
            Layout.preferredHeight: 56
            spacing: Theme.gap

            SegmentBar {
                implicitHeight: 20
                value: root.entry.level
                total: 5
                tone: root.entry.colour
            }
            Item {
                implicitWidth: 80
                implicitHeight: 56

                IconButton {
                    objectName: "service"
                    anchors.fill: parent
                    visible: root.entry.serviceable
                    text: Labels.repair + " " + root.entry.name
                    icon: "build"
                    onClicked: root.serviceClicked()
                }
                Icon {
                    anchors.centerIn: parent
                    visible: !root.entry.serviceable
                    name: root.entry.level === 0 ? "help" : "check_circle"
                    size: 40
                    color: root.entry.level === 0 ? Theme.muted : Theme.green
                }
            }
        }
    }
}
