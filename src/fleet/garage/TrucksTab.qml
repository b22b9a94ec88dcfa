pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

Item {
    GarageTrucks {
        id: screen
    }
    ColumnLayout {
        objectName: "list_subtab"
        anchors.fill: parent
        visible: screen.view === GarageTrucks.List
        spacing: Theme.gap

        PageHeading {
            visible: screen.total > 0
            text: Labels.trucks_list
            count: screen.total

            Spacer {
            }
            ListPager {
                list: screen
            }
            SortSelector {
                category: DispatcherSorting.Trucks
                onSorted: screen.openTrucksTab()
            }
        }
        RowsView {
            objectName: "trucks"
            model: screen.rows
            emptyPicture: "empty/trucks"
            emptyTitle: Labels.no_trucks.toUpperCase()

            delegate: TruckRow {
                required property eachOwnTruck entry

                width: ListView.view.width
                truck: entry
                onDetailsClicked: screen.clickDetails(entry.id)
            }
        }
    }
    Repeater {
        model: screen.view === GarageTrucks.List ? 0 : 1

        TruckPages {
            garage: screen
        }
    }
}
