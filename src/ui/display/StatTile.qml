import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// One statistic: a coloured icon or a picture, a big figure and what it counts.
Rectangle {
    id: root

    property alias icon: tile.icon
    property alias tone: tile.color
    property alias picture: drawing.name
    property alias value: figure.text
    property alias caption: label.text

    Layout.fillWidth: true
    implicitWidth: 208
    implicitHeight: 132
    radius: Theme.buttonRadius
    color: Theme.paper

    IconTile {
        id: tile

        x: 18
        y: Math.round((root.height - 96) / 2)
        visible: icon !== ""
    }
    Picture {
        id: drawing

        anchors.fill: tile
    }
    Display {
        id: figure

        x: root.icon !== "" || root.picture !== "" ? 88 : 18
        y: tile.y
        width: root.width - x - Theme.gap
        height: tile.height
        shrink: true
    }
    Caption {
        id: label

        x: 18
        y: tile.y + 62
        width: root.width - x - Theme.gap
        height: 44
        fit: true
    }
}
