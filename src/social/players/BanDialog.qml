import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

// A moderator's form, over the profile: made empty each time that it opens.
Rectangle {
    id: root

    required property Profile profile

    objectName: "banPanel"
    color: Theme.dim

    InputShield {
    }
    DialogFrame {
        title: root.profile.player.username
        picture: "social/blocked"
        closeText: Labels.more.close
        onCloseClicked: root.profile.banning = false

        buttons: GameButton {
            objectName: "banTextBtn"
            kind: "danger"
            icon: "gavel"
            text: root.profile.banTextBtn
            onClicked: root.profile.banAction(reason.text, hours.text)
        }

        Field {
            id: reason

            objectName: "banReason"
            icon: "edit"
            placeholder: Labels.more.ban_reason
            maximumLength: 200
        }
        RowLayout {
            spacing: Theme.gap

            Field {
                id: hours

                objectName: "banHours"
                text: "0"
                icon: "schedule"
                placeholder: Labels.hours
                inputMethodHints: Qt.ImhDigitsOnly
            }
            Strong {
                text: Labels.hours
            }
        }
    }
}
