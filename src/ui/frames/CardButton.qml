import QtQuick
import Dunvarel.Ui

// A card that is pressed as a whole: an offer, a tile, an entry of a strip.
Tappable {
    id: root

    property alias selected: card.selected
    property color color: Theme.white
    property alias padding: card.padding
    default property alias content: card.content

    implicitWidth: card.implicitWidth
    implicitHeight: card.implicitHeight
    radius: Theme.cardRadius
    Accessible.selected: selected

    Card {
        id: card

        y: root.pressed ? 2 : 0
        width: root.width
        height: root.height
        radius: root.radius
        color: root.hovered ? Theme.mix(root.color, Theme.blue, 0.04) : root.color
    }
}
