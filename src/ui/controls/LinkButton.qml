import QtQuick
import Dunvarel.Ui

// A lesser action, or a name that opens something, written as underlined text.
Tappable {
    id: root

    property alias color: label.color
    property alias size: label.size
    property alias upper: label.upper
    property alias centered: label.centered

    implicitWidth: Math.ceil(label.implicitWidth)
    implicitHeight: size + 16
    radius: Theme.tight
    Accessible.role: Accessible.Link

    GameText {
        id: label

        anchors.fill: parent
        text: root.text
        color: root.enabled ? Theme.blue : Theme.muted
        opacity: root.pressed ? 0.6 : 1
        weight: Font.Bold
        shrink: true
        font.underline: true
    }
}
