import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

// The newest chat line, at the foot of the base. Collapsed, only its round button remains.
Tappable {
    id: root

    objectName: "MiniChatFrame"
    x: 20
    y: parent.height - height - 6
    width: strip.expanded ? 650 : height
    height: 56
    radius: height / 2
    visible: strip.present
    text: Labels.chat
    onClicked: strip.clickChat()

    Behavior on width  {
        NumberAnimation {
            duration: Theme.barDuration
            easing.type: Easing.OutCubic
        }
    }

    SmallChat {
        id: strip
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.hovered ? Theme.slate : Theme.ink
    }
    IconTile {
        x: 6
        y: 6
        size: 44
        round: true
        icon: "chat"
        color: Theme.amber
    }
    RowLayout {
        objectName: "lastMsgText"
        x: 62
        width: Math.max(0, root.width - x - Theme.margin)
        height: root.height
        visible: strip.expanded
        clip: true
        spacing: 0

        Strong {
            Layout.maximumWidth: 260
            text: strip.writer
            color: Theme.aqua
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Body {
            Layout.fillWidth: true
            Layout.leftMargin: 2
            text: strip.message
            size: text.length > 32 ? Theme.captionSize : Theme.bodySize
            color: Theme.white
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Icon {
            name: "expand_less"
            size: 32
            color: Theme.mist
        }
    }
}
