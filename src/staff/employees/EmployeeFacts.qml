import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

// The figures and licences of a driver or a mechanic, and what can be done with them now.
ColumnLayout {
    id: root

    required property StaffList staff
    readonly property employeeCard person: staff.details

    signal trainingClicked

    spacing: Theme.gap

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 20

        RowLayout {
            anchors.fill: parent
            spacing: Theme.wide

            ColumnLayout {
                objectName: "details_infos"
                Layout.leftMargin: Theme.tight
                spacing: 0

                InfoRow {
                    Layout.fillHeight: true
                    icon: "badge"
                    caption: Labels.name
                    value: root.person.name
                    divider: true
                }
                InfoRow {
                    Layout.fillHeight: true
                    icon: root.staff.drivers ? "route" : "schedule"
                    caption: root.staff.drivers ? Labels.total_distance : Labels.worked_hours
                    value: root.person.experience
                    divider: true
                }
                InfoRow {
                    Layout.fillHeight: true
                    icon: "payments"
                    caption: Labels.wage
                    value: root.person.wage
                    divider: root.staff.drivers
                }
                InfoRow {
                    Layout.fillHeight: true
                    visible: root.staff.drivers
                    icon: "local_shipping"
                    caption: Labels.truck
                    value: root.person.truckPlate
                }
            }
            TruckPicture {
                Layout.preferredWidth: 440
                Layout.fillHeight: true
                visible: root.person.hasTruck
                model: root.person.truckModel
                paint: root.person.truckPaint
                backdrop: root.staff.drivers ? "road" : "dock"
            }
            Item {
                Layout.preferredWidth: 440
                Layout.fillHeight: true
                visible: !root.person.hasTruck

                Picture {
                    anchors.fill: parent
                    name: "backdrops/stage"
                    crop: true
                    radius: Theme.pictureRadius
                }
                Picture {
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    name: root.staff.drivers ? "base/headquarter" : "base/service"
                }
            }
        }
    }
    Card {
        Layout.fillWidth: true
        visible: root.staff.drivers
        padding: 20

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            LicenceBadge {
                objectName: "details_fragile"
                held: root.person.fragile
                text: Labels.fragile
                icon: "wine_bar"
                tone: "#8BA1B8"
            }
            LicenceBadge {
                objectName: "details_danger"
                held: root.person.danger
                text: Labels.danger
                icon: "local_fire_department"
                tone: "#9C2643"
            }
            LicenceBadge {
                objectName: "details_oversized"
                held: root.person.oversized
                text: Labels.oversized
                icon: "open_in_full"
                tone: "#DD9C00"
            }
        }
    }
    BusyCard {
        visible: root.person.busy
        title: root.staff.drivers ? Labels.driver_blocked_for : Labels.mechanic_blocked_for
        countdown: root.person.countdown
        reason: root.person.reason
        skipText: Labels.finish_now
        busy: root.staff.skipping
        onSkipClicked: root.staff.skipTimeAsk()
    }
    Card {
        Layout.fillWidth: true
        visible: !root.person.busy
        padding: 20

        RowLayout {
            width: parent.width
            spacing: Theme.margin

            GameButton {
                objectName: "fire"
                implicitWidth: 308
                implicitHeight: 88
                text: Labels.fire_driver
                kind: "danger"
                icon: "person_remove"
                busy: root.staff.firing
                onClicked: root.staff.fireAsk()
            }
            GameButton {
                objectName: "training"
                Layout.fillWidth: true
                implicitHeight: 88
                text: Labels.training
                icon: "school"
                enabled: !root.staff.firing
                onClicked: root.trainingClicked()
            }
        }
    }
}
