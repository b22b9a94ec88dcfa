import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

FormPopup {
    id: root

    title: Labels.new_account
    frameWidth: 1000
    onSendEnter: logic.sendRegister(username.text, email.text, password.text, confirmation.text)

    RegisterLogic {
        id: logic

        onCloseRequested: root.close()
    }
    RowLayout {
        spacing: Theme.wide

        Card {
            Layout.fillHeight: true
            Layout.preferredWidth: 340

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.gap

                TrainerPicture {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                }
                Strong {
                    Layout.fillWidth: true
                    text: Labels.already_registered
                    centered: true
                    shrink: true
                }
                GameButton {
                    objectName: "toLogin"
                    Layout.fillWidth: true
                    kind: "secondary"
                    icon: "login"
                    text: Labels.LOGIN_BUTTON
                    onClicked: root.close()
                }
            }
        }
        ColumnLayout {
            spacing: Theme.gap

            LabelledField {
                id: username

                objectName: "username"
                focus: true
                icon: "person"
                caption: Labels.username
            }
            LabelledField {
                id: email

                objectName: "email"
                icon: "email"
                caption: Labels.email
                inputMethodHints: Qt.ImhEmailCharactersOnly
            }
            LabelledField {
                id: password

                objectName: "password"
                icon: "lock"
                password: true
                caption: Labels.password
            }
            LabelledField {
                id: confirmation

                objectName: "confirm_password"
                icon: "lock"
                password: true
                caption: Labels.password_confirm
            }
            GameButton {
                objectName: "registerButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 84
                Layout.topMargin: Theme.margin
                icon: "person_add"
                text: Labels.new_account
                busy: !logic.canRegister
                onClicked: root.sendEnter()
            }
        }
    }
}
