import QtQuick
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

FormPopup {
    id: root

    objectName: "askForEmail"
    title: Labels.email
    picture: "prompts/email"
    text: Labels.ask_for_email
    onSendEnter: screen.sendEmail(email.text)

    buttons: GameButton {
        objectName: "sendEmail"
        text: Labels.save
        onClicked: root.sendEnter()
    }

    SaveEmail {
        id: screen

        onCloseRequested: root.close()
    }
    Field {
        id: email

        objectName: "email"
        focus: true
        icon: "email"
        placeholder: Labels.email
        inputMethodHints: Qt.ImhEmailCharactersOnly
    }
}
