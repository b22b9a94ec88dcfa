import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

// The plate, and below it what can be done to the truck as it is now.
Card {
    id: root

    required property GarageTrucks garage
    readonly property eachOwnTruck truck: garage.details.truck
    readonly property bool busy: truck.timeRemaining !== ""
    readonly property bool roomy: height > 520

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Plate {
            objectName: "register_plate"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            text: root.garage.details.plate
        }
        Picture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 0
            visible: !root.busy && root.roomy
            name: "base/garage"
        }
        Well {
            objectName: "details_blocked_reason_rect"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.busy
            padding: Theme.gap

            ColumnLayout {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 4

                Caption {
                    Layout.fillWidth: true
                    text: Labels.truck_blocked_for
                    centered: true
                }
                Figure {
                    objectName: "details_block_reason"
                    Layout.fillWidth: true
                    text: root.garage.details.blockReason
                    centered: true
                    shrink: true
                }
                Strong {
                    objectName: "details_waiting_time"
                    Layout.fillWidth: true
                    text: root.garage.details.waitingTime
                    color: Theme.violet
                    centered: true
                    shrink: true
                }
            }
        }
        GameButton {
            objectName: "details_button_skip_time"
            Layout.fillWidth: true
            visible: root.busy
            busy: root.garage.working
            kind: "premium"
            picture: "icons/gem"
            text: Labels.remove_waiting_time
            onClicked: root.garage.skipTimeAsk()
        }
        GameButton {
            objectName: "details_button_register"
            Layout.fillWidth: true
            Layout.fillHeight: !root.roomy
            Layout.preferredHeight: 88
            visible: !root.busy && root.truck.registerPlate === ""
            icon: "assignment_turned_in"
            text: Labels.register_plate
            onClicked: root.garage.askWhichRegister()
        }
        GameButton {
            objectName: "details_button_unregister"
            Layout.fillWidth: true
            Layout.fillHeight: !root.roomy
            Layout.preferredHeight: 88
            visible: !root.busy && root.truck.registerPlate !== ""
            enabled: !root.garage.working
            kind: "quiet"
            icon: "assignment_return"
            text: Labels.unregister_plate
            onClicked: root.garage.unregisterAsk()
        }
        GameButton {
            objectName: "details_paint_button"
            Layout.fillWidth: true
            Layout.fillHeight: !root.roomy && !root.busy
            Layout.preferredHeight: root.busy ? Theme.buttonHeight : 88
            visible: !root.truck.forCity
            kind: "secondary"
            icon: "palette"
            text: Labels.paint
            onClicked: root.garage.openPaniting()
        }
        GameButton {
            objectName: "details_button_sell"
            Layout.fillWidth: true
            Layout.fillHeight: !root.roomy
            Layout.preferredHeight: 88
            visible: !root.busy
            enabled: !root.garage.working
            kind: "danger"
            icon: "sell"
            text: Labels.sell_truck_title
            onClicked: root.garage.sellAsk()
        }
    }
}
