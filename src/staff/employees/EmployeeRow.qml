import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

Card {
    id: root

    required property employeeCard entry
    property bool driver

    signal detailsClicked

    padding: Theme.gap

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Portrait {
            name: root.entry.portrait
            size: 108
        }
        ColumnLayout {
            spacing: 4

            Strong {
                Layout.fillWidth: true
                text: root.entry.name
                shrink: true
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.tight

                Stars {
                    value: root.entry.rating
                    size: 28
                }
                LicenceIcons {
                    fragile: root.entry.fragile
                    danger: root.entry.danger
                    size: 28
                }
            }
            Chip {
                objectName: "status"
                text: root.entry.busy ? root.entry.countdown : root.driver ? root.entry.experience : root.entry.wage
                icon: root.entry.busy ? "hourglass_top" : root.driver ? "route" : "payments"
                tone: root.entry.busy ? Theme.violet : Theme.slate
            }
        }
        TruckPicture {
            objectName: "truck"
            Layout.preferredWidth: 184
            Layout.fillHeight: true
            visible: root.entry.hasTruck
            model: root.entry.truckModel
            paint: root.entry.truckPaint
            backdrop: root.driver ? "road" : "dock"
        }
        GameButton {
            objectName: "details"
            Layout.preferredWidth: 140
            text: Labels.details
            kind: "secondary"
            icon: "badge"
            stacked: true
            onClicked: root.detailsClicked()
        }
    }
}
