import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

// A speech bubble beside its writer: the player's own on the right, those of others on the left.
Item {
    id: root

    required property eachPM entry
    readonly property real side: 76 + Theme.gap
    readonly property real widest: width - 2 * side

    objectName: "eachPM"
    height: Math.max(80, bubble.height)

    Tappable {
        objectName: "writer"
        x: root.entry.own ? root.width - width : 0
        width: 76
        height: 76
        text: root.entry.user_name
        onClicked: Entries.openProfile(root.entry.user_id)

        Avatar {
            code: root.entry.avatar
        }
    }
    Card {
        id: bubble

        x: root.entry.own ? root.width - root.side - width : root.side
        width: Math.min(root.widest, Math.max(heading.implicitWidth, Math.ceil(message.implicitWidth)) + 2 * padding + 2)
        height: message.y + message.height + 2 * padding + lip
        padding: 14
        color: root.entry.own ? Theme.mix(Theme.white, Theme.blue, 0.14) : Theme.white

        RowLayout {
            id: heading

            width: parent.width
            height: 30
            spacing: Theme.gap

            Chip {
                objectName: "newFlag"
                Layout.preferredHeight: 28
                visible: root.entry.unread
                text: Labels.more.unread_message
                tone: Theme.red
                solid: true
            }
            Strong {
                objectName: "user"
                Layout.maximumWidth: 320
                text: root.entry.user_name
                color: Theme.blue
                shrink: true
            }
            Picture {
                objectName: "premium"
                visible: root.entry.premium
                name: "icons/gem"
                size: 26
                Accessible.name: Labels.premium
            }
            Caption {
                Layout.fillWidth: true
                text: root.entry.time
                horizontalAlignment: Text.AlignRight
                shrink: true
            }
        }
        Body {
            id: message

            objectName: "message"
            y: heading.height + 2
            // As wide as the widest bubble, not as this one: its natural width sets the bubble's.
            width: root.widest - 2 * bubble.padding
            text: root.entry.message
            weight: Font.Medium
        }
    }
    Tappable {
        id: block

        objectName: "block"
        x: bubble.x + bubble.width + 4
        y: 20
        width: 52
        height: 52
        visible: !root.entry.own
        text: Labels.more.block_player
        onClicked: root.entry.askForBlackList()

        Icon {
            anchors.centerIn: parent
            name: "block"
            size: 30
            color: block.hovered ? Theme.red : Theme.muted
        }
    }
}
