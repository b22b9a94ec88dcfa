import QtQuick
import Dunvarel.Ui

// A state or a small figure, in its colour on that colour's tint.
Rectangle {
    id: root

    property alias text: label.text
    property alias icon: label.icon
    property alias picture: label.picture
    property alias upper: label.upper
    property color tone: Theme.slate
    property bool solid: false

    implicitWidth: label.implicitWidth + 2 * label.x
    implicitHeight: 34
    radius: height / 2
    color: solid ? tone : Theme.tint(tone)

    IconText {
        id: label

        x: 11
        width: root.width - 2 * x
        height: root.height
        size: Theme.captionSize
        iconSize: 22
        spacing: 5
        weight: Font.Bold
        color: root.solid ? Theme.textOn(root.tone) : root.tone
    }
}
