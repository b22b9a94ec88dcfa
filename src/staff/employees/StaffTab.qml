pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

// The hired drivers or mechanics, or in their place the details of one.
Item {
    id: root

    required property StaffList staff
    required property StaffUpgrades upgrades

    ColumnLayout {
        anchors.fill: parent
        visible: root.staff.selected === 0
        spacing: Theme.gap

        // A selector sorts as it is made, so the mechanics' tab must not have even a hidden one.
        Repeater {
            model: root.staff.drivers ? 1 : 0

            RowLayout {
                Layout.fillHeight: false
                visible: root.staff.rows.count > selector.threshold || root.staff.hasPrevPage

                SortSelector {
                    id: selector

                    Layout.preferredWidth: 440
                    category: DispatcherSorting.Drivers
                    onSorted: root.staff.openTab()
                }
                Spacer {
                }
                ListPager {
                    list: root.staff
                }
            }
        }
        TilesView {
            id: view

            objectName: "staffList"
            model: root.staff.rows
            columns: 2
            tileHeight: 136
            emptyPicture: root.staff.drivers ? "empty/drivers" : "empty/mechanics"
            emptyTitle: root.staff.drivers ? Labels.no_drivers : Labels.no_mechanics

            delegate: EmployeeRow {
                objectName: (driver ? "EachHiredDriver" : "EachHiredMechanic") + entry.id
                width: view.tileWidth
                height: view.tileHeight
                driver: root.staff.drivers
                onDetailsClicked: root.staff.printDetails(entry.id)
            }
        }
    }
    Repeater {
        model: root.staff.selected === 0 ? 0 : 1

        EmployeeDetails {
            width: root.width
            height: root.height
            staff: root.staff
            upgrades: root.upgrades
        }
    }
}
