import QtQuick
import Dunvarel.Ui

// An icon on a coloured square or disc.
Rectangle {
    id: root

    property alias icon: glyph.name
    property alias iconColor: glyph.color
    property int size: 56
    property bool round: false

    implicitWidth: size
    implicitHeight: size
    radius: round ? size / 2 : Math.round(size / 4)
    color: Theme.blue

    Icon {
        id: glyph

        anchors.centerIn: parent
        size: 2 * Math.round(root.size * 0.33)
        color: Theme.textOn(root.color)
    }
}
