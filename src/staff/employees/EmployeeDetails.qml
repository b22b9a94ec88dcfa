import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

// A driver or a mechanic, beside the figures or the courses.
RowLayout {
    id: root

    required property StaffList staff
    required property StaffUpgrades upgrades
    readonly property employeeCard person: staff.details

    objectName: "employeeDetails"
    spacing: Theme.margin

    Card {
        Layout.preferredWidth: 400
        Layout.fillHeight: true
        padding: 20

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Picture {
                Layout.fillWidth: true
                Layout.fillHeight: true
                name: root.person.portrait
            }
            Title {
                objectName: "details_name"
                Layout.fillWidth: true
                text: root.person.name
                centered: true
                shrink: true
            }
            Stars {
                objectName: "details_rating"
                Layout.alignment: Qt.AlignHCenter
                value: root.person.rating
                size: 48
            }
            Chip {
                Layout.alignment: Qt.AlignHCenter
                text: root.person.male ? Labels.male : Labels.female
                icon: root.person.male ? "male" : "female"
                tone: root.person.male ? Theme.blue : Theme.violet
            }
            BackButton {
                Layout.fillWidth: true
                Layout.topMargin: Theme.tight
                onClicked: root.upgrades.open ? root.upgrades.closeUpgrades() : root.staff.closeDetails()
            }
        }
    }
    EmployeeFacts {
        visible: !root.upgrades.open
        staff: root.staff
        onTrainingClicked: root.upgrades.openUpgrades(root.person.id)
    }
    TrainingView {
        visible: root.upgrades.open
        upgrades: root.upgrades
        driver: root.staff.drivers
    }
}
