import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The login form, beside the ways to a new account.
FocusScope {
    id: root

    required property SelectServer server

    function takeKeys() {
        if (visible)
            forceActiveFocus();
    }

    objectName: "login"
    anchors.fill: parent
    Component.onCompleted: takeKeys()
    onVisibleChanged: takeKeys()
    Keys.onEnterPressed: form.sendLogin()
    Keys.onReturnPressed: form.sendLogin()

    LoginUI {
        id: form
    }
    StartFrame {
        width: 1100
        height: 620
        title: Labels.login
        hasBack: form.canLogin
        onBackClicked: root.server.backToServers()

        ColumnLayout {
            x: Theme.gap
            y: Theme.tight
            width: newcomers.x - x - 32
            height: parent.height - 2 * y
            spacing: Theme.margin

            LabelledField {
                objectName: "UsernameInputField"
                focus: true
                icon: "person"
                caption: Labels.username
                text: form.username
                error: form.noUsername ? Labels.more.enter_username : ""
                onTextEdited: form.username = text
            }
            LabelledField {
                objectName: "PasswordInputField"
                icon: "lock"
                password: true
                caption: Labels.password
                text: form.password
                error: form.noPassword ? Labels.more.enter_password : ""
                onTextEdited: form.password = text
            }
            TickBox {
                objectName: "remindMe"
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: Labels.remind_me
                checked: form.remindMe
                onToggled: on => form.remindMe = on
            }
            Item {
                Layout.fillHeight: true
            }
            GameButton {
                objectName: "loginButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 84
                icon: "login"
                size: Theme.figureSize
                text: Labels.login
                busy: !form.canLogin
                onClicked: form.sendLogin()
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 36

                LinkButton {
                    objectName: "forgotButton"
                    anchors.centerIn: parent
                    visible: !form.forgotSpinner
                    size: Theme.captionSize
                    text: Labels.forgot_password
                    onClicked: form.forgotPassword()
                }
                Spinner {
                    objectName: "forgotSpinner"
                    anchors.centerIn: parent
                    visible: form.forgotSpinner
                    size: 44
                }
            }
        }
        Card {
            id: newcomers

            x: parent.width - width
            width: 420
            height: parent.height

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.gap

                Picture {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    name: "start/region_" + root.server.selectedServer
                    crop: true
                    radius: Theme.pictureRadius
                }
                Strong {
                    Layout.fillWidth: true
                    text: Labels.create_new
                    centered: true
                    shrink: true
                }
                GameButton {
                    objectName: "openRegister"
                    Layout.fillWidth: true
                    enabled: form.canLogin
                    kind: "success"
                    icon: "person_add"
                    text: Labels.JOIN_BUTTON
                    onClicked: Panels.open("Startup/RegisterPopup")
                }
                GameButton {
                    objectName: "openFastRegister"
                    Layout.fillWidth: true
                    enabled: form.canLogin
                    kind: "secondary"
                    icon: "bolt"
                    text: Labels.more.quick_start
                    onClicked: Panels.open("Startup/FastRegisterPopup")
                }
            }
        }
    }
}
