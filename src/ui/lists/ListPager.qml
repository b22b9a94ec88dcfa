import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui

// The page buttons of a PagedScreen, made only while the list has more than one page. In Qt 6.4 a Loader cannot make
// a bound component, so the buttons reach the list through the document's ids.
Loader {
    id: root

    required property PagedScreen list

    Layout.alignment: Qt.AlignHCenter
    active: list.hasPrevPage || list.hasNextPage
    visible: active

    sourceComponent: Pager {
        // qmllint disable unqualified
        text: root.list.pageText
        hasPrevious: root.list.hasPrevPage
        hasNext: root.list.hasNextPage
        onPreviousClicked: root.list.prev()
        onNextClicked: root.list.next()
        // qmllint enable unqualified
        previousText: Labels.more.previous_page
        nextText: Labels.more.next_page
        previousName: "prevPage"
        nextName: "nextPage"
    }
}
