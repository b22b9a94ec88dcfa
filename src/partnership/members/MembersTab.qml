pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

ColumnLayout {
    id: root

    readonly property bool editing: members.selectedMember.user_id !== 0
    readonly property bool inviting: members.view === PartnershipMembers.Invitations

    spacing: Theme.gap

    PartnershipMembers {
        id: members

        onInvited: user.clear()
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.margin

        Choice {
            Layout.fillWidth: true
            options: [Labels.members_list, Labels.invitations_sent, Labels.requests_received]
            icons: ["groups", "send", "move_to_inbox"]
            names: ["members_list", "invitations_sent", "requests_received"]
            current: members.view
            onPicked: index => members.openView(index)
        }
        GameButton {
            objectName: "leave_part"
            Layout.preferredWidth: 360
            Layout.preferredHeight: Theme.fieldHeight
            kind: "danger"
            icon: "logout"
            text: Labels.leave_partnership
            onClicked: members.askLeavePartnership()
        }
    }
    Card {
        Layout.fillWidth: true
        Layout.preferredHeight: 112
        visible: root.inviting
        padding: Theme.gap

        RowLayout {
            anchors.fill: parent
            spacing: Theme.margin

            Picture {
                name: "social/mail"
                size: 76
            }
            Figure {
                text: Labels.invite_member
                upper: true
            }
            Field {
                id: user

                objectName: "inviteUsernameField"
                icon: "person"
                placeholder: Labels.username
                onAccepted: members.inviteNewMember(text)
            }
            GameButton {
                objectName: "send_invitation"
                Layout.preferredWidth: 236
                icon: "send"
                text: Labels.send
                onClicked: members.inviteNewMember(user.text)
            }
        }
    }
    RowsView {
        objectName: "members"
        visible: !root.editing
        model: members.rows
        loading: members.loading
        emptyPicture: "empty/messages"
        emptyTitle: !members.none ? "" : root.inviting ? Labels.no_invitations_sent : Labels.no_requests_received

        delegate: MemberRow {
            width: ListView.view.width
            tab: members
        }
    }
    // Made for each member that is edited, as most visits edit none.
    Loader {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: active
        active: root.editing
        Component.onCompleted: setSource("MemberEditor.qml", {
                "tab": members
            })
    }
}
