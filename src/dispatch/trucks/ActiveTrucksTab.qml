pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

ColumnLayout {
    spacing: Theme.gap

    DispatcherActiveTrucks {
        id: screen
    }
    RowLayout {
        Layout.fillHeight: false
        visible: sort.offered || screen.hasPrevPage || screen.hasNextPage

        SortSelector {
            id: sort

            Layout.preferredWidth: 396
            category: DispatcherSorting.Contracts
            threshold: 10
            onSorted: screen.openTrucksTab()
        }
        Spacer {
        }
        ListPager {
            list: screen
        }
    }
    RowsView {
        objectName: "trucks"
        model: screen.rows
        emptyPicture: "empty/trucks"
        emptyTitle: Labels.no_registered_trucks_with_driver

        delegate: OwnTruckRow {
            width: ListView.view.width
        }
    }
}
