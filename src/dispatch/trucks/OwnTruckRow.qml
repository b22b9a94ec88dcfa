pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

// A truck of the active-truck tab.
Card {
    id: root

    required property truckView entry

    objectName: "ActiveTruck" + entry.id
    height: Theme.rowHeight
    padding: 6

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 10
        spacing: Theme.margin

        TruckPicture {
            Layout.preferredWidth: 384
            Layout.fillHeight: true
            model: root.entry.model
            paint: root.entry.paint
            trailerType: root.entry.trailerType
            backdrop: root.entry.backdrop
        }
        Item {
            Layout.preferredWidth: 160
            Layout.preferredHeight: 132

            Tappable {
                objectName: "switchDrivers"
                width: 160
                height: 92
                text: Labels.switch_drivers
                interactive: root.entry.driver2 !== ""
                onClicked: truckActions.switchDrivers()

                Portrait {
                    name: root.entry.driver1
                    energy: root.entry.driver1Fatigue
                }
                Portrait {
                    x: 84
                    name: root.entry.driver2
                    energy: root.entry.driver2Fatigue
                }
                IconTile {
                    x: 65
                    y: 23
                    size: 30
                    visible: root.entry.driver2 !== ""
                    round: true
                    icon: "swap_horiz"
                    color: Theme.blue
                }
            }
            Plate {
                objectName: "truckPlate"
                y: 98
                text: root.entry.plate
            }
        }
        Item {
            Layout.preferredWidth: 236
            Layout.preferredHeight: 132

            Strong {
                objectName: "cargo"
                width: parent.width - licences.width - Theme.tight
                height: 52
                text: root.entry.cargo || Labels.more.truck_empty
                color: root.entry.cargo ? Theme.ink : Theme.muted
                fit: true
            }
            LicenceIcons {
                id: licences

                x: parent.width - width
                y: 10
                fragile: root.entry.fragile
                danger: root.entry.danger
            }
            Amount {
                objectName: "revenue"
                y: 54
                width: parent.width
                visible: text !== ""
                kind: "coin"
                text: root.entry.revenue
                color: Theme.green
                weight: Font.Bold
            }
            Caption {
                y: 54
                width: parent.width
                visible: root.entry.revenue === "" && root.entry.cargo === ""
                text: Labels.more.no_job_loaded
                shrink: true
            }
            Row {
                y: 98
                spacing: 6

                Chip {
                    objectName: "fuelInfo"
                    icon: "local_gas_station"
                    text: root.entry.fuel
                    tone: root.entry.fuelLow ? Theme.red : Theme.slate
                }
                Chip {
                    objectName: "revision"
                    icon: "build"
                    text: root.entry.revision
                    tone: root.entry.revisionUrgent ? Theme.red : Theme.slate
                }
            }
        }
        Divider {
            vertical: true
        }
        Item {
            id: situation

            Layout.fillWidth: true
            Layout.preferredHeight: 132

            // Only the half that the truck's state needs is made.
            Repeater {
                model: root.entry.onRoute ? 1 : 0

                TruckLeg {
                    width: situation.width
                    entry: root.entry
                }
            }
            Repeater {
                model: root.entry.onRoute ? 0 : 1

                TruckStop {
                    width: situation.width
                    height: 88
                    entry: root.entry
                    actions: truckActions
                }
            }
            RowLayout {
                y: 98
                width: Math.min(implicitWidth, parent.width)
                spacing: 6

                StateChip {
                    Layout.fillWidth: true
                    entry: root.entry
                }
                Chip {
                    objectName: "speedInfo"
                    visible: root.entry.onRoute
                    icon: "speed"
                    text: root.entry.speed
                }
                Chip {
                    Layout.fillWidth: true
                    visible: text !== "" && !root.entry.onRoute
                    text: root.entry.busyReason
                }
            }
        }
        TruckButtons {
            entry: root.entry
            actions: truckActions
        }
    }
    EachOwnDispatcher {
        id: truckActions

        truck: root.entry.id
    }
}
