import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dunvarel.Ui

// A grid of tiles, with its loading and empty states. Delegates are tileWidth by tileHeight.
GridView {
    id: root

    property alias loading: status.loading
    property alias emptyPicture: status.picture
    property alias emptyIcon: status.icon
    property alias emptyTitle: status.title
    property alias emptyText: status.text
    // Unless set, as many columns as fit.
    property int columns: Math.max(1, Math.floor(width / (minimumTileWidth + spacing)))
    property real minimumTileWidth: 280
    property real tileHeight: 280
    property real spacing: Theme.gap
    readonly property real tileWidth: Math.floor((width + spacing) / columns) - spacing

    Layout.fillWidth: true
    Layout.fillHeight: true
    cellWidth: Math.max(1, tileWidth + spacing)
    cellHeight: tileHeight + spacing
    // The gap after the last column lies outside, so that the tiles reach both edges.
    rightMargin: -spacing
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    // Qt 6.4 stumbles over tiles that it is still preparing out of sight when the model is reset.
    cacheBuffer: 0
    contentItem.opacity: loading ? 0.35 : 1

    T.ScrollBar.vertical: GameScrollBar {
    }

    WheelScroll {
        view: root
    }
    ListStatus {
        id: status

        empty: root.count === 0
    }
}
