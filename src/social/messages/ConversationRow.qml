import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

CardButton {
    id: root

    required property eachConversation entry

    objectName: "eachConversation"
    height: 124
    padding: Theme.gap
    text: entry.user

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Avatar {
            code: root.entry.avatar
            size: 92
        }
        ColumnLayout {
            spacing: 2

            RowLayout {
                Strong {
                    Layout.fillWidth: true
                    text: root.entry.user
                    shrink: true
                }
                Chip {
                    objectName: "newFrame"
                    Layout.preferredHeight: 28
                    visible: root.entry.unread
                    text: Labels.more.unread_message
                    tone: Theme.red
                    solid: true
                }
            }
            Caption {
                objectName: "message"
                Layout.fillWidth: true
                text: root.entry.message
                color: Theme.ink
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Caption {
                Layout.fillWidth: true
                text: root.entry.time
                shrink: true
            }
        }
    }
}
