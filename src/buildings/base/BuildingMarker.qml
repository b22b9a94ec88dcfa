import QtQuick
import Dunvarel.Ui
import Dunvarel.Buildings

// The part of a building's lot that opens its window, and the caption below it.
Tappable {
    id: root

    required property eachBuilding entry
    property real zoom: 1

    objectName: "building_" + entry.key
    x: entry.corner.x + 70
    y: entry.corner.y + 130
    width: 320
    height: 270
    text: entry.name

    Rectangle {
        id: tooltip

        anchors.horizontalCenter: parent.horizontalCenter
        y: 204
        width: words.x + words.width + 18
        height: 60
        radius: Theme.cardRadius
        color: root.hovered ? Theme.slate : Theme.ink
        // Captions grow less than the buildings do.
        scale: (root.pressed ? 0.96 : 1) / Math.sqrt(root.zoom)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -7
            width: 18
            height: 18
            rotation: 45
            antialiasing: true
            color: tooltip.color
        }
        IconTile {
            x: 7
            y: 7
            size: 46
            icon: root.entry.built ? root.entry.icon : "add"
            color: root.entry.built ? root.entry.colour : Theme.lime
        }
        Column {
            id: words

            anchors.verticalCenter: parent.verticalCenter
            x: 64
            spacing: -2

            Strong {
                objectName: "name"
                text: root.entry.name
                color: Theme.white
            }
            Strong {
                objectName: "level"
                text: root.entry.level
                size: Theme.captionSize
                color: root.entry.built ? Theme.amber : Theme.mist
            }
        }
    }
}
