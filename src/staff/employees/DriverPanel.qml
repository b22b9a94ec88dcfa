import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

// One driver's details alone, over the window that asked for them.
Panel {
    id: root

    property alias driverId: drivers.selected

    objectName: "driverPanel"

    WindowFrame {
        picture: "base/headquarter"
        title: Labels.driver
        closeText: Labels.more.close
        onCloseClicked: root.close()

        EmployeeDetails {
            anchors.fill: parent

            staff: HeadquarterDrivers {
                id: drivers

                onDetailsClosed: root.close()
            }
            upgrades: HeadquarterDriversUpgrades {
            }
        }
    }
}
