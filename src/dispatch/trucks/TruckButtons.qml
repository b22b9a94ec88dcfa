pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

// What can be done with a truck in its present state. The buttons that are shown share the width; the others are not
// made, since a list has many rows and each offers one or two.
Item {
    id: root

    required property truckView entry
    required property EachOwnDispatcher actions
    readonly property int count: entry.loadBtn + entry.routeBtn + entry.unloadBtn + entry.emergencyBtn + entry.drive_start + entry.drive_stop + entry.drive_reverse

    implicitWidth: 236
    implicitHeight: 104

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Repeater {
            model: root.entry.loadBtn ? 1 : 0

            TruckAction {
                box: root
                stacked: root.count > 1
                objectName: "loadBtn"
                icon: "upload"
                text: Labels.load
                onClicked: root.actions.clickLoad()
            }
        }
        Repeater {
            model: root.entry.routeBtn ? 1 : 0

            TruckAction {
                box: root
                stacked: root.count > 1
                objectName: "routeBtn"
                kind: "secondary"
                icon: "alt_route"
                text: Labels.route
                onClicked: root.actions.clickRoute()
            }
        }
        Repeater {
            model: root.entry.unloadBtn ? 1 : 0

            TruckAction {
                box: root
                stacked: root.count > 1
                objectName: "unloadBtn"
                icon: "download"
                text: Labels.unload
                onClicked: root.actions.clickUnload()
            }
        }
        Repeater {
            model: root.entry.emergencyBtn ? 1 : 0

            TruckAction {
                box: root
                stacked: root.count > 1
                objectName: "emergencyBtn"
                kind: "danger"
                icon: "build"
                text: Labels.emergency_service
                onClicked: root.actions.askForEmergencyRepair()
            }
        }
        Repeater {
            model: root.entry.drive_start ? 1 : 0

            TruckAction {
                box: root
                stacked: root.count > 1
                objectName: "drive_start"
                kind: "success"
                icon: "play_arrow"
                text: Labels.start_truck
                onClicked: root.actions.changeDrivingStyle(2)
            }
        }
        Repeater {
            model: root.entry.drive_stop ? 1 : 0

            TruckAction {
                box: root
                stacked: root.count > 1
                objectName: "drive_stop"
                kind: "secondary"
                icon: "pause"
                text: Labels.more.stop_truck
                onClicked: root.actions.changeDrivingStyle(0)
            }
        }
        Repeater {
            model: root.entry.drive_reverse ? 1 : 0

            TruckAction {
                box: root
                stacked: root.count > 1
                objectName: "drive_reverse"
                kind: "secondary"
                icon: "undo"
                text: Labels.ask_return_route_title
                onClicked: root.actions.askForReverseRoute()
            }
        }
    }
    Repeater {
        model: root.entry.busy ? 1 : 0

        Item {
            width: root.width
            height: root.height

            Figure {
                objectName: "skipTimeRemainingText"
                width: root.width
                height: 36
                text: root.entry.skipTimeRemaining
                shrink: true
                centered: true
            }
            GameButton {
                objectName: "skipTimeButton"
                y: 38
                width: root.width
                height: root.height - y
                kind: "premium"
                picture: "icons/gem"
                text: Labels.hurry_up
                onClicked: root.actions.skipTimeAsk()
            }
        }
    }
}
