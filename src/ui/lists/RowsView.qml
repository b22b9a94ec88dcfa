import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dunvarel.Ui

// A list of rows, with its loading and empty states.
ListView {
    id: root

    property alias loading: status.loading
    property alias emptyPicture: status.picture
    property alias emptyIcon: status.icon
    property alias emptyTitle: status.title
    property alias emptyText: status.text

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.tight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    // Rows are made as they come into sight, never ahead out of sight: a delegate still being made beyond the edge
    // when the rows are replaced is cancelled by an index that no longer exists.
    cacheBuffer: 0
    contentItem.opacity: loading ? 0.35 : 1

    T.ScrollBar.vertical: GameScrollBar {
    }

    WheelScroll {
        view: root
        sideways: root.orientation === ListView.Horizontal
    }
    ListStatus {
        id: status

        empty: root.count === 0
    }
}
