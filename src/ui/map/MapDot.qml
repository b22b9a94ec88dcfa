import QtQuick
import Dunvarel.Ui

// A disc on a MapView with its label beside it: the whole of a marker that cannot be tapped, and the face of one
// that can. A map holds hundreds, so the icon and the label are made only where they show.
Rectangle {
    id: root

    property string text
    property string icon
    property bool interactive: false
    property bool selected: false
    property bool hovered: false
    // The label's [x, y] from the disc's centre; null where there is no room for it.
    property var labelPlace: null
    readonly property bool prominent: selected || icon !== ""

    z: prominent ? 2 : hovered ? 1 : 0
    height: width
    radius: width / 2
    color: prominent ? Theme.amber : interactive ? Theme.blue : Theme.slate
    border.color: prominent ? Theme.ink : Theme.white
    border.width: Math.min(4, width / 6)

    Loader {
        anchors.centerIn: parent
        active: root.icon !== ""
        onLoaded: {
            const glyph = item as Icon;
            glyph.name = Qt.binding(() => root.icon);
            glyph.size = Qt.binding(() => Math.round(root.width * 0.58));
        }

        sourceComponent: Icon {
            color: Theme.ink
        }
    }
    Loader {
        x: Math.round(root.radius + (root.labelPlace ? root.labelPlace[0] : -width / 2))
        y: Math.round(root.radius + (root.labelPlace ? root.labelPlace[1] : root.radius + 2))
        active: root.labelPlace !== null || root.selected || root.hovered
        onLoaded: {
            const label = item as MapLabel;
            label.text = Qt.binding(() => root.text);
            label.prominent = Qt.binding(() => root.prominent);
            label.small = Qt.binding(() => root.width <= 16);
        }

        sourceComponent: MapLabel {
        }
    }
}
