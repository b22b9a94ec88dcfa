pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

// The conversations on the left, the open one on the right.
Panel {
    id: root

    objectName: "messagesWindow"

    PrivateMessages {
        id: mail

        onDraftEnded: thread.clearInput()
    }
    WindowFrame {
        picture: "social/mail"
        title: Labels.private_messages.toUpperCase()
        closeText: Labels.more.close
        onCloseClicked: root.close()

        extras: [
            IconButton {
                objectName: "refreshConversations"
                implicitWidth: 72
                implicitHeight: 66
                kind: "slate"
                icon: "refresh"
                text: Labels.more.refresh
                onClicked: mail.getConversations()
            },
            BlockListButton {
            }
        ]

        RowLayout {
            anchors.fill: parent
            spacing: Theme.margin

            ColumnLayout {
                Layout.preferredWidth: 480
                Layout.fillWidth: false
                spacing: Theme.gap

                RowsView {
                    id: list

                    objectName: "conversations"
                    model: mail.conversations
                    loading: mail.listing
                    emptyPicture: "empty/messages"
                    emptyTitle: Labels.no_messages

                    delegate: ConversationRow {
                        width: list.width
                        selected: entry.other_id === mail.open.other_id
                        onClicked: mail.getOneConversation(entry.other_id)
                    }
                }
                GameButton {
                    objectName: "newMessage"
                    Layout.fillWidth: true
                    kind: "secondary"
                    icon: "mail"
                    text: Labels.send_message
                    onClicked: Panels.open("Social/NewMessagePanel")
                }
            }
            Divider {
                vertical: true
            }
            EmptyNotice {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: mail.open.other_id === 0
                picture: "social/chat"
                text: Labels.more.choose_conversation
            }
            ColumnLayout {
                objectName: "conversation"
                visible: mail.open.other_id !== 0
                spacing: Theme.tight

                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.gap

                    IconButton {
                        objectName: "closeConversation"
                        Layout.preferredHeight: 60
                        icon: "arrow_back"
                        text: Labels.back
                        onClicked: mail.closeConversation()
                    }
                    Title {
                        Layout.fillWidth: true
                        text: mail.open.user
                        shrink: true
                    }
                    IconButton {
                        objectName: "refreshOneConversation"
                        Layout.preferredHeight: 60
                        kind: "slate"
                        icon: "refresh"
                        text: Labels.more.refresh
                        onClicked: mail.refreshOneConversation(mail.open.other_id)
                    }
                }
                Divider {
                }
                MessageThread {
                    id: thread

                    model: mail.pms
                    loading: mail.opening
                    sending: mail.sending
                    emptyTitle: Labels.no_messages
                    onSendRequested: message => mail.sendReplay(message)
                }
            }
        }
    }
}
