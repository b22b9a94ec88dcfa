import QtQuick
import Dunvarel.Ui

// A disc on a MapView that can be tapped, with its label beside it.
Tappable {
    id: root

    property string icon
    property bool selected: false
    // The label's [x, y] from the disc's centre; null where there is no room for it.
    property var labelPlace: null

    z: face.z
    height: width
    radius: width / 2
    enabled: interactive

    MapDot {
        id: face

        anchors.fill: parent
        text: root.text
        icon: root.icon
        interactive: root.interactive
        selected: root.selected
        hovered: root.hovered
        labelPlace: root.labelPlace
    }
}
