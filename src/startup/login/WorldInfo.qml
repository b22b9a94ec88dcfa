import QtQuick
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// What makes the special world special. It is opened with its title and text.
FormPopup {
    id: root

    dimmed: true
    picture: "start/world_speed"
    onSendEnter: close()

    buttons: GameButton {
        objectName: "closeInfo"
        text: Labels.ok
        onClicked: root.close()
    }
}
