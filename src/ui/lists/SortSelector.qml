import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

// The sort drop-down of a list of trucks or drivers; hidden for a short list.
DropDown {
    id: root

    property alias category: sorting.cat
    property alias threshold: sorting.threshold
    readonly property alias offered: sorting.offered

    signal sorted

    objectName: "sort_dropdown"
    visible: sorting.offered
    text: Labels.sort
    icon: "sort"
    options: sorting.options
    current: sorting.current
    onPicked: index => sorting.sort(index)

    DispatcherSorting {
        id: sorting

        onSorted: root.sorted()
    }
}
