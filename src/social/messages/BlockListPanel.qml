pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Panel {
    id: root

    property alias chat: blocked.chat

    objectName: "blockList"

    BlockedPlayers {
        id: blocked
    }
    WindowFrame {
        maximumWidth: 900
        maximumHeight: 600
        picture: "social/blocked"
        title: blocked.title
        closeText: Labels.more.close
        onCloseClicked: root.close()

        RowsView {
            id: view

            anchors.fill: parent
            model: blocked.rows
            emptyPicture: "social/chat"
            emptyTitle: Labels.no_blocked_players

            delegate: Card {
                id: row

                required property eachBlackList entry

                objectName: "eachBlackList"
                width: view.width
                height: 104
                padding: Theme.gap

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.margin

                    Picture {
                        name: "social/blocked"
                        size: 72
                    }
                    Tappable {
                        objectName: "username"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: row.entry.username
                        onClicked: Entries.openProfile(row.entry.user_id)

                        Figure {
                            anchors.fill: parent
                            text: row.entry.username
                            color: Theme.blue
                            shrink: true
                        }
                    }
                    GameButton {
                        objectName: "remove"
                        Layout.preferredWidth: 256
                        kind: "secondary"
                        icon: "lock_open"
                        text: Labels.more.unblock_player
                        onClicked: blocked.askForRemove(row.entry.user_id)
                    }
                }
            }
        }
    }
}
