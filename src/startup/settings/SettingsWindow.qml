import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The settings, and the two steps of the account reset in their place.
Panel {
    id: root

    // After a reset the session describes a company that is gone, so the only way on is out.
    closable: screen.page !== SettingsScreen.ResetedPanel
    modal: screen.page !== SettingsScreen.SettingsPanel

    SettingsScreen {
        id: screen
    }
    WindowFrame {
        objectName: "settingsPanel"
        visible: screen.page === SettingsScreen.SettingsPanel
        maximumWidth: 1160
        maximumHeight: 740
        icon: "settings"
        title: Labels.settings.toUpperCase()
        closeText: Labels.more.close
        onCloseClicked: root.close()

        RowLayout {
            anchors.fill: parent
            spacing: Theme.margin

            Card {
                Layout.fillHeight: true
                Layout.preferredWidth: 420
                padding: Theme.wide

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.margin

                    Picture {
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        name: "prompts/settings"
                    }
                    RowLayout {
                        Layout.fillHeight: false
                        Layout.topMargin: Theme.tight
                        spacing: Theme.gap

                        IconTile {
                            icon: screen.sound ? "volume_up" : "volume_off"
                        }
                        Strong {
                            Layout.fillWidth: true
                            text: Labels.sounds
                            upper: true
                            shrink: true
                        }
                        Toggle {
                            objectName: "sound"
                            text: Labels.sounds
                            captioned: false
                            checked: screen.sound
                            onToggled: on => screen.sound = on
                        }
                    }
                    Divider {
                    }
                    GameButton {
                        objectName: "openResetAccount"
                        Layout.fillWidth: true
                        kind: "danger"
                        icon: "restart_alt"
                        text: Labels.reset_account
                        onClicked: screen.openResetAccount()
                    }
                    GameButton {
                        objectName: "quitTheGame"
                        Layout.fillWidth: true
                        kind: "secondary"
                        icon: "power_settings_new"
                        text: Labels.exit_game
                        onClicked: screen.quitTheGame()
                    }
                }
            }
            Card {
                Layout.fillHeight: true
                Layout.fillWidth: true
                padding: Theme.wide
                Keys.onEnterPressed: screen.saveSettings()
                Keys.onReturnPressed: screen.saveSettings()

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.margin

                    LabelledField {
                        objectName: "email"
                        icon: "email"
                        upper: true
                        caption: Labels.email
                        text: screen.email
                        onTextEdited: screen.email = text
                    }
                    PasswordField {
                        objectName: "pass1"
                        caption: Labels.current_password
                        text: screen.pass1
                        onTextEdited: screen.pass1 = text
                    }
                    PasswordField {
                        objectName: "pass2"
                        caption: Labels.new_password
                        text: screen.pass2
                        onTextEdited: screen.pass2 = text
                    }
                    PasswordField {
                        objectName: "pass3"
                        caption: Labels.confirm_password
                        text: screen.pass3
                        onTextEdited: screen.pass3 = text
                    }
                    Item {
                        Layout.fillHeight: true
                    }
                    GameButton {
                        objectName: "saveButton"
                        Layout.fillWidth: true
                        icon: "check"
                        text: Labels.save
                        busy: screen.saving
                        onClicked: screen.saveSettings()
                    }
                }
            }
        }
    }
    DialogFrame {
        objectName: "resetPanel"
        visible: screen.page === SettingsScreen.ResetPanel
        implicitWidth: 800
        title: Labels.reset_account_title
        picture: "prompts/reset"
        text: Labels.reset_account_info
        closeText: Labels.more.close
        onCloseClicked: screen.cancelResetAccount()
        buttons: [
            GameButton {
                objectName: "cancelResetAccount"
                kind: "success"
                text: Labels.keep_account
                onClicked: screen.cancelResetAccount()
            },
            GameButton {
                objectName: "resetAccount"
                kind: "danger"
                text: Labels.reset_account
                onClicked: screen.resetAccount()
            }
        ]

        Field {
            objectName: "reset_account_password"
            icon: "lock"
            password: true
            placeholder: Labels.password
            text: screen.reset_account_password
            onTextEdited: screen.reset_account_password = text
        }
    }
    DialogFrame {
        objectName: "resetedPanel"
        visible: screen.page === SettingsScreen.ResetedPanel
        title: Labels.reset_account
        picture: "prompts/company"
        text: Labels.reseted_account
        closable: false

        buttons: GameButton {
            objectName: "quitTheGame"
            text: Labels.exit_game
            onClicked: screen.quitTheGame()
        }
    }

    component PasswordField: LabelledField {
        icon: "lock"
        password: true
        upper: true
    }
}
