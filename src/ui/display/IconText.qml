import QtQuick
import Dunvarel.Ui

// One line of text behind an icon or a picture. Given less than its own width, the text shrinks.
Item {
    id: root

    property alias text: label.text
    property alias color: label.color
    property alias size: label.size
    property alias weight: label.weight
    property alias upper: label.upper
    property alias icon: emblem.icon
    property alias picture: emblem.picture
    property alias iconColor: emblem.color
    property alias iconSize: emblem.size
    property int spacing: Theme.tight

    implicitWidth: label.x + Math.ceil(label.implicitWidth)
    implicitHeight: Math.max(emblem.implicitHeight, Math.round(size * 1.25))

    Emblem {
        id: emblem

        anchors.verticalCenter: parent.verticalCenter
        size: root.size + 4
        color: root.color
    }
    GameText {
        id: label

        x: emblem.present ? emblem.size + (text === "" ? 0 : root.spacing) : 0
        width: root.width - x
        height: root.height
        shrink: true
    }
}
