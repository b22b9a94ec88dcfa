import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

// Who the player is, and the buttons that concern them.
Card {
    id: root

    required property Profile profile

    component Action: GameButton {
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        kind: "secondary"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.tight

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                anchors.fill: parent
                name: "backdrops/city"
                crop: true
                radius: Theme.pictureRadius
            }
            Avatar {
                anchors.centerIn: parent
                size: Math.max(0, Math.min(parent.height - 2 * Theme.gap, 260))
                code: root.profile.player.avatar
            }
        }
        Title {
            objectName: "username"
            Layout.fillWidth: true
            text: root.profile.player.username
            shrink: true
            centered: true
        }
        Body {
            objectName: "company"
            Layout.fillWidth: true
            text: root.profile.player.company_name
            color: Theme.muted
            shrink: true
            centered: true
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            Strong {
                objectName: "level"
                text: Labels.level + " " + root.profile.player.level
            }
            Bar {
                objectName: "levelSlide"
                value: root.profile.levelShare
                tone: Theme.amber
            }
            IconText {
                objectName: "reputation"
                picture: "rewards/reputation"
                text: root.profile.player.reputation
                Accessible.description: Labels.reputation
            }
        }
        Action {
            objectName: "send_pm"
            visible: !root.profile.own
            icon: "mail"
            text: Labels.send_message
            onClicked: root.profile.sendPM()
        }
        Action {
            objectName: "request_friend"
            visible: root.profile.friendship === Profile.Strangers
            kind: "primary"
            icon: "person_add"
            text: Labels.add_friend
            onClicked: root.profile.requestFriend()
        }
        Action {
            objectName: "accept_friend"
            visible: root.profile.friendship === Profile.Invited
            kind: "success"
            icon: "check"
            text: Labels.accept_friend
            onClicked: root.profile.acceptFriend()
        }
        Action {
            readonly property bool friends: root.profile.friendship === Profile.Friends

            objectName: friends ? "delete_friend" : "reject_friend"
            visible: friends || root.profile.friendship === Profile.Asked || root.profile.friendship === Profile.Invited
            kind: "danger"
            icon: "person_remove"
            text: friends ? Labels.delete_friend : Labels.reject_friend
            onClicked: root.profile.rejectFriend()
        }
    }
}
