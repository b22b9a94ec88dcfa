import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

// What can be done with a truck in its present state. The buttons that are shown share the width.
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

        TruckAction {
            box: root
            stacked: root.count > 1
            objectName: "loadBtn"
            visible: root.entry.loadBtn
            icon: "upload"
            text: Labels.load
            onClicked: root.actions.clickLoad()
        }
        TruckAction {
            box: root
            stacked: root.count > 1
            objectName: "routeBtn"
            visible: root.entry.routeBtn
            kind: "secondary"
            icon: "alt_route"
            text: Labels.route
            onClicked: root.actions.clickRoute()
        }
        TruckAction {
            box: root
            stacked: root.count > 1
            objectName: "unloadBtn"
            visible: root.entry.unloadBtn
            icon: "download"
            text: Labels.unload
            onClicked: root.actions.clickUnload()
        }
        TruckAction {
            box: root
            stacked: root.count > 1
            objectName: "emergencyBtn"
            visible: root.entry.emergencyBtn
            kind: "danger"
            icon: "build"
            text: Labels.emergency_service
            onClicked: root.actions.askForEmergencyRepair()
        }
        TruckAction {
            box: root
            stacked: root.count > 1
            objectName: "drive_start"
            visible: root.entry.drive_start
            kind: "success"
            icon: "play_arrow"
            text: Labels.start_truck
            onClicked: root.actions.changeDrivingStyle(2)
        }
        TruckAction {
            box: root
            stacked: root.count > 1
            objectName: "drive_stop"
            visible: root.entry.drive_stop
            kind: "secondary"
            icon: "pause"
            text: Labels.more.stop_truck
            onClicked: root.actions.changeDrivingStyle(0)
        }
        TruckAction {
            box: root
            stacked: root.count > 1
            objectName: "drive_reverse"
            visible: root.entry.drive_reverse
            kind: "secondary"
            icon: "undo"
            text: Labels.ask_return_route_title
            onClicked: root.actions.askForReverseRoute()
        }
    }
    Figure {
        objectName: "skipTimeRemainingText"
        width: root.width
        height: 36
        visible: root.entry.busy
        text: root.entry.skipTimeRemaining
        shrink: true
        centered: true
    }
    GameButton {
        objectName: "skipTimeButton"
        y: 38
        width: root.width
        height: root.height - y
        visible: root.entry.busy
        kind: "premium"
        picture: "icons/gem"
        text: Labels.hurry_up
        onClicked: root.actions.skipTimeAsk()
    }
}
