import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui

// A map that covers the whole screen, below a bar with its title and the way out.
Panel {
    id: root

    property alias title: heading.text
    property alias icon: tile.icon
    property alias map: view

    signal markerClicked(int id)

    modal: true

    MapView {
        id: view

        objectName: "worldMap"
        anchors.fill: parent
        anchors.topMargin: bar.height
        zoomInText: Labels.more.zoom_in
        zoomOutText: Labels.more.zoom_out
        onMarkerClicked: id => root.markerClicked(id)
    }
    Rectangle {
        id: bar

        width: parent.width
        height: Theme.headerHeight
        color: Theme.ink

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.wide
            anchors.rightMargin: Theme.wide
            spacing: Theme.margin

            IconTile {
                id: tile

                color: Theme.amber
            }
            Title {
                id: heading

                Layout.fillWidth: true
                color: Theme.white
                shrink: true
            }
            IconButton {
                objectName: "close"
                Layout.preferredWidth: 72
                Layout.preferredHeight: 66
                kind: "danger"
                icon: "close"
                iconSize: 40
                text: Labels.more.close
                onClicked: root.close()
            }
        }
    }
}
