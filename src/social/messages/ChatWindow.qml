import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Panel {
    id: root

    readonly property var publicTab: ({
            "number": 1,
            "text": Labels.public_chat,
            "icon": "public"
        })
    readonly property var partnershipTab: ({
            "number": 2,
            "text": Labels.partnership,
            "icon": "groups"
        })

    objectName: "chatWindow"

    Chat {
        id: chat

        onSent: thread.clearInput()
        onCloseRequested: root.close()
    }
    WindowFrame {
        maximumWidth: 1360
        picture: "social/chat"
        tabs: chat.hasPartnership ? [root.publicTab, root.partnershipTab] : [root.publicTab]
        currentTab: chat.partChat ? 2 : 1
        closeText: Labels.more.close
        onTabPicked: number => {
            if (number !== currentTab)
                chat.switchPartChat();
        }
        onCloseClicked: root.close()

        extras: [
            DropDown {
                objectName: "channel"
                Layout.preferredWidth: 240
                visible: chat.channels.length > 0
                text: Labels.more.chat_channel
                icon: "language"
                options: chat.channels
                current: chat.publicChannel
                onPicked: index => chat.changeChannel(index)
            },
            BlockListButton {
                chat: true
            },
            IconButton {
                objectName: "deactivateChat"
                implicitWidth: 72
                implicitHeight: 66
                kind: "slate"
                icon: "speaker_notes_off"
                text: Labels.more.hide_chat
                onClicked: chat.deactivateChat()
            }
        ]

        MessageThread {
            id: thread

            anchors.fill: parent
            model: chat.rows
            loading: chat.loading
            sending: chat.sending
            emptyTitle: Labels.more.chat_is_quiet
            onSendRequested: message => chat.sendReplay(message)
        }
    }
}
