pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

// A truck with what can be done to it as a whole, beside the condition of its parts.
RowLayout {
    id: root

    required property ServiceTrucks workshop
    readonly property workshopTruck truck: workshop.details

    signal partPicked(string part)
    signal revisionClicked

    spacing: Theme.margin

    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 480
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.tight

                TruckPicture {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: root.truck.model
                    paint: root.truck.paint
                    backdrop: "dock"
                }
                Title {
                    Layout.fillWidth: true
                    text: root.truck.name
                    shrink: true
                }
                RowLayout {
                    Layout.fillHeight: false

                    Plate {
                        objectName: "register_plate"
                        implicitWidth: 200
                        text: root.truck.plate || "- -   - -   - - -"
                    }
                    Spacer {
                    }
                    Stars {
                        value: root.truck.rating
                        size: 36
                    }
                }
            }
        }
        BusyCard {
            visible: root.truck.busy
            title: Labels.truck_blocked_for
            countdown: Labels.waiting_time + ": " + root.truck.countdown
            reason: root.truck.reason
            skipText: Labels.remove_waiting_time
            busy: root.workshop.skipping
            onSkipClicked: root.workshop.skipTimeAsk()
        }
        GameButton {
            objectName: "revision"
            Layout.fillWidth: true
            implicitHeight: 88
            visible: !root.truck.busy
            text: Labels.start_revision
            icon: "fact_check"
            onClicked: root.revisionClicked()
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            BackButton {
                implicitWidth: 176
                onClicked: root.workshop.closeDetails()
            }
            GameButton {
                objectName: "fullRepair"
                Layout.fillWidth: true
                implicitWidth: 1
                text: Labels.full_repair
                kind: "success"
                icon: "handyman"
                onClicked: root.workshop.askFullRepair()
            }
        }
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 20

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Title {
                Layout.fillWidth: true
                text: Labels.last_revision_raport
                shrink: true
            }
            TilesView {
                id: parts

                model: root.workshop.parts
                columns: 3
                tileHeight: Math.max(170, Math.floor(height / 3) - spacing)

                delegate: PartTile {
                    width: parts.tileWidth
                    height: parts.tileHeight
                    onServiceClicked: root.partPicked(entry.part)
                }
            }
        }
    }
}
