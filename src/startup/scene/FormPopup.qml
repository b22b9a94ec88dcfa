import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

// A popup that covers everything. Enter sends it, from whichever field; children stack below its text.
Panel {
    id: root

    property alias title: frame.title
    property alias text: frame.text
    property alias picture: frame.picture
    property alias buttons: frame.buttons
    property alias frameWidth: frame.implicitWidth
    default property alias fields: frame.content

    signal sendEnter

    modal: true
    // The start scene clears its page away instead.
    dimmed: Panels.scene === "Game"
    Keys.onEnterPressed: sendEnter()
    Keys.onReturnPressed: sendEnter()

    // Named, because plain children of this file's root would go into the frame itself.
    content: DialogFrame {
        id: frame

        maximumHeight: 860
        closable: root.closable
        closeText: Labels.more.close
        onCloseClicked: root.close()
    }
}
