import QtQuick
import Dunvarel.Ui

// Stands in a button's place and says how things are.
Rectangle {
    id: root

    property string text
    property string icon
    property color tone: Theme.green

    implicitWidth: 236
    implicitHeight: Theme.buttonHeight
    radius: Theme.buttonRadius
    color: Theme.tint(tone)

    Icon {
        id: mark

        x: Math.max(Theme.tight, (root.width - size - words.width - (words.text === "" ? 0 : Theme.tight)) / 2)
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: 30
        color: root.tone
    }
    Strong {
        id: words

        x: mark.x + mark.size + Theme.tight
        width: Math.min(implicitWidth, root.width - mark.size - 3 * Theme.tight)
        height: root.height
        size: 22
        text: root.text
        color: root.tone
        centered: true
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
    }
}
