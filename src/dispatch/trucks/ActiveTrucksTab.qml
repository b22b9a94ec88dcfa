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
        spacing: Theme.margin

        IconText {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.tight
            icon: "local_shipping"
            iconColor: Theme.blue
            size: Theme.figureSize
            weight: Font.ExtraBold
            text: Labels.trucks_list
        }
        ListPager {
            list: screen
        }
        SortSelector {
            id: sort

            Layout.preferredWidth: 396
            category: DispatcherSorting.Contracts
            threshold: 10
            onSorted: screen.openTrucksTab()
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
