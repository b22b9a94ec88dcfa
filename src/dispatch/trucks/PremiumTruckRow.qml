pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

// A truck of the premium table.
Card {
    id: root

    required property truckView entry
    required property DispatcherPremium table

    objectName: "ActiveTruck" + entry.id
    height: 112
    padding: 6
    selected: entry.selected

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 6
        spacing: Theme.gap

        TickBox {
            objectName: "PremiumCheckbox"
            captioned: false
            text: root.entry.plate
            checked: root.entry.selected
            onToggled: on => root.table.check(root.entry.id, on)
        }
        Item {
            Layout.preferredWidth: 220
            Layout.fillHeight: true

            TruckPicture {
                width: parent.width
                height: 60
                model: root.entry.model
                paint: root.entry.paint
                trailerType: root.entry.trailerType
            }
            Plate {
                objectName: "truckPlate"
                y: 62
                width: 132
                height: 32
                text: root.entry.plate
            }
            Chip {
                objectName: "revision"
                x: 136
                y: 61
                width: 84
                icon: "build"
                text: root.entry.revision
                tone: root.entry.revisionUrgent ? Theme.red : Theme.slate
            }
        }
        Tappable {
            objectName: "switchDrivers"
            Layout.preferredWidth: 110
            Layout.preferredHeight: 84
            text: Labels.switch_drivers
            interactive: root.entry.driver2 !== ""
            onClicked: truckActions.switchDrivers()

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.tight

                Repeater {
                    model: root.entry.driver2 === "" ? 1 : 2

                    Column {
                        id: seat

                        required property int index

                        spacing: 2

                        Stars {
                            size: 22
                            value: seat.index === 0 ? root.entry.driver1Rating : root.entry.driver2Rating
                        }
                        Bar {
                            width: 110
                            height: 10
                            value: seat.index === 0 ? root.entry.driver1Fatigue : root.entry.driver2Fatigue
                            tone: Theme.levelColor(value)
                        }
                    }
                }
            }
        }
        Item {
            Layout.preferredWidth: 170
            Layout.preferredHeight: 84

            Strong {
                objectName: "cargo"
                width: parent.width
                height: 46
                text: root.entry.cargo || Labels.more.truck_empty
                color: root.entry.cargo ? Theme.ink : Theme.muted
                fit: true
            }
            Row {
                y: 50
                spacing: 4

                TrailerIcons {
                    objectName: "trailerIcon"
                    size: 32
                    digits: root.entry.trailerType || ""
                }
                LicenceIcons {
                    fragile: root.entry.fragile
                    danger: root.entry.danger
                }
            }
        }
        Divider {
            vertical: true
        }
        Item {
            id: situation

            Layout.fillWidth: true
            Layout.preferredHeight: 92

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
                    height: situation.height
                    entry: root.entry
                    actions: truckActions
                }
            }
        }
        Item {
            Layout.preferredWidth: 200
            Layout.preferredHeight: 80

            StateChip {
                id: stateChip

                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                visible: text !== "" && !root.entry.onRoute
                entry: root.entry
            }
            GameButton {
                objectName: "openDrivingStyle"
                anchors.fill: parent
                visible: root.entry.onRoute && !root.entry.busy
                tone: stateChip.tone
                icon: "speed"
                size: Theme.captionSize
                text: root.entry.drivingStyle
                onClicked: root.table.openDrivingStyle(root.entry.id)
            }
        }
        TruckButtons {
            Layout.preferredHeight: 92
            entry: root.entry
            actions: truckActions
        }
    }
    EachPremiumDispatcher {
        id: truckActions

        truck: root.entry.id
    }
}
