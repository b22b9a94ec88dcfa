import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

FormPopup {
    id: root

    title: Labels.more.quick_start
    picture: "prompts/upgrade"
    text: Labels.more.quick_start_text
    onSendEnter: logic.sendRegister(username.text)

    buttons: GameButton {
        objectName: "registerButton"
        icon: "play_arrow"
        text: Labels.more.play_world
        busy: !logic.canRegister
        onClicked: root.sendEnter()
    }

    FastRegisterLogic {
        id: logic

        onCloseRequested: root.close()
    }
    Field {
        id: username

        objectName: "username"
        focus: true
        icon: "person"
        placeholder: Labels.username
    }
    Caption {
        Layout.fillWidth: true
        text: Labels.more.quick_start_note
        centered: true
    }
}
