import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

// Opens the block list of the chat or of private messages, from a window's frame.
IconButton {
    id: root

    property bool chat: false

    objectName: "openBlackList"
    implicitWidth: 72
    implicitHeight: 66
    kind: "slate"
    icon: "block"
    text: Labels.black_list
    onClicked: Panels.open("Social/BlockListPanel", {
            "chat": root.chat
        })
}
