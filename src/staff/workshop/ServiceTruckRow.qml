import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

Card {
    id: root

    required property workshopTruck entry

    signal detailsClicked

    objectName: "ServiceTruck" + entry.id
    height: 136
    padding: 6

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 10
        spacing: 20

        TruckPicture {
            Layout.preferredWidth: 280
            Layout.fillHeight: true
            model: root.entry.model
            paint: root.entry.paint
            backdrop: root.entry.home ? "dock" : "road"
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 330
            spacing: Theme.gap

            Figure {
                Layout.fillWidth: true
                text: root.entry.name
                shrink: true
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                Plate {
                    text: root.entry.plate
                }
                Stars {
                    value: root.entry.rating
                }
            }
        }
        Divider {
            Layout.margins: Theme.tight
            vertical: true
        }
        IconTile {
            size: 72
            round: true
            icon: root.entry.serviceNeeded ? "build" : "event"
            color: root.entry.serviceNeeded ? Theme.red : Theme.blue
        }
        ColumnLayout {
            spacing: Theme.tight

            Strong {
                objectName: "mention"
                Layout.fillWidth: true
                text: root.entry.mention
            }
            Row {
                visible: root.entry.home || root.entry.busy
                spacing: Theme.tight

                Chip {
                    objectName: "home"
                    visible: root.entry.home
                    text: Labels.home
                    icon: "home"
                    tone: Theme.green
                    upper: true
                }
                Chip {
                    objectName: "timeRemaining"
                    visible: root.entry.busy
                    text: root.entry.countdown
                    icon: "hourglass_top"
                    tone: Theme.violet
                }
            }
        }
        GameButton {
            objectName: "details"
            Layout.preferredWidth: 236
            Layout.preferredHeight: 88
            text: Labels.details
            icon: "search"
            onClicked: root.detailsClicked()
        }
    }
}
