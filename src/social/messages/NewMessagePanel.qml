import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Panel {
    id: root

    // The user name to start with.
    property alias autoSendPM: receiver.text

    objectName: "newMessagePanel"

    SendPM {
        id: form

        onCloseRequested: root.close()
    }
    DialogFrame {
        title: Labels.send_message.toUpperCase()
        picture: "social/mail"
        closeText: Labels.more.close
        onCloseClicked: root.close()

        buttons: GameButton {
            objectName: "send"
            text: Labels.send
            icon: "send"
            busy: form.sending
            onClicked: form.sendNewPM(receiver.text, message.text)
        }

        Field {
            id: receiver

            objectName: "username"
            icon: "person"
            placeholder: Labels.username
        }
        TextBox {
            id: message

            objectName: "input"
            placeholder: Labels.write_message
        }
    }
}
