pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

// A member, or a player who is invited or asks to join.
CardButton {
    id: root

    required property memberView entry
    required property PartnershipMembers tab
    readonly property bool joined: tab.view === PartnershipMembers.Members

    objectName: "Member_id_" + entry.user_id
    height: 104
    padding: 10
    text: entry.username
    onClicked: Entries.openProfile(entry.user_id)

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        RankBadge {
            visible: root.joined
            place: root.entry.place
        }
        MemberName {
            Layout.preferredWidth: 1
            member: root.entry
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.preferredWidth: root.joined ? 160 : 360
            Layout.rightMargin: Theme.margin
            spacing: Theme.tight

            Strong {
                Layout.fillWidth: true
                text: Labels.level + " " + root.entry.level
                shrink: true
            }
            Bar {
                value: root.entry.fill
                tone: Theme.amber
            }
        }
        IconText {
            objectName: "trucks"
            Layout.preferredWidth: 96
            visible: root.joined
            icon: "local_shipping"
            iconColor: Theme.blue
            text: root.entry.trucks
        }
        IconText {
            objectName: "exp"
            Layout.preferredWidth: 136
            visible: root.joined
            picture: "icons/experience"
            weight: Font.ExtraBold
            text: root.entry.exp
        }
        RightChips {
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.preferredWidth: 370
            visible: root.joined
            permissions: root.entry.permissions
        }
        GameButton {
            objectName: "editButton"
            Layout.preferredWidth: 200
            visible: root.joined && root.tab.manages
            kind: "secondary"
            icon: "edit"
            text: Labels.settings
            onClicked: root.tab.openEditPanel(root.entry.user_id)
        }
        // A request has both of these and an invitation the second; a member, the most rows by far, has neither, so
        // they are made only where they show.
        Repeater {
            model: root.tab.view === PartnershipMembers.Requests && root.tab.manages ? 1 : 0

            GameButton {
                objectName: "acceptButton"
                Layout.preferredWidth: 320
                kind: "success"
                icon: "check"
                text: Labels.accept_friend
                onClicked: root.tab.acceptRequest(root.entry.user_id)
            }
        }
        Repeater {
            model: !root.joined && root.tab.manages ? 1 : 0

            IconButton {
                objectName: "deleteButton"
                kind: "danger"
                icon: "delete"
                text: Labels.cancel
                onClicked: root.tab.deleteEntry(root.entry.user_id)
            }
        }
    }
}
