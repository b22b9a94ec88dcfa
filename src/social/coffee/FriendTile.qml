import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Card {
    id: root

    required property eachFriend entry
    required property CoffeeShopTable table

    objectName: "each_friend_" + entry.other_user
    padding: Theme.gap

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Tappable {
            objectName: "profile"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.entry.name
            onClicked: root.table.openProfile(root.entry.other_user)

            Avatar {
                anchors.fill: parent
                code: root.entry.avatar
            }
            Picture {
                objectName: "canVisitMark"
                anchors.right: parent.right
                visible: root.entry.cannot_visit_text === ""
                name: "icons/coffee"
                size: 40
            }
        }
        Strong {
            Layout.fillWidth: true
            text: root.entry.name
            shrink: true
            centered: true
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 64
            spacing: Theme.tight

            Action {
                objectName: "visit"
                visible: root.entry.visit
                text: Labels.more.visit_friend
                onClicked: root.table.visitFriend(root.entry.other_user)
            }
            Action {
                objectName: "accept"
                visible: root.entry.accept
                captioned: false
                kind: "success"
                icon: "check"
                text: Labels.accept_friend
                onClicked: root.table.acceptFriend(root.entry.other_user)
            }
            Action {
                objectName: "reject"
                visible: root.entry.reject
                captioned: false
                kind: "danger"
                icon: "close"
                text: Labels.reject_friend
                onClicked: root.table.rejectFriend(root.entry.other_user)
            }
            Action {
                objectName: "cannot_visit"
                visible: text !== "" && !root.entry.reject
                enabled: false
                upper: false
                icon: "schedule"
                text: root.entry.cannot_visit_text
            }
        }
    }

    component Action: GameButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
    }
}
