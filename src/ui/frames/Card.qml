import QtQuick
import Dunvarel.Ui

// The white ground of a row or a section. It is as large as its first child asks, plus the padding.
Item {
    id: root

    property bool selected: false
    property color color: Theme.white
    property real padding: Theme.margin
    property real radius: Theme.cardRadius
    property real lip: 4
    default property alias content: body.data

    implicitWidth: (body.children.length > 0 ? body.children[0].implicitWidth : 0) + 2 * padding
    implicitHeight: (body.children.length > 0 ? body.children[0].implicitHeight : 0) + 2 * padding + lip

    Rectangle {
        y: root.lip
        width: root.width
        height: face.height
        visible: root.lip > 0
        radius: root.radius
        color: root.selected ? Qt.darker(Theme.blue, 1.42) : Theme.sand
    }
    Rectangle {
        id: face

        width: root.width
        height: root.height - root.lip
        radius: root.radius
        color: root.selected ? Theme.mix(root.color, Theme.blue, 0.08) : root.color
        border.color: Theme.blue
        border.width: root.selected ? 4 : 0
    }
    // Placed by bindings rather than anchors, so that the content is laid out once, at its size.
    Item {
        id: body

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: face.height - 2 * root.padding
    }
}
