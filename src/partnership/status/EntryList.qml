pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

// The invitations that the player received, or the requests that the player sent.
Card {
    id: root

    required property PartnershipStatus status
    required property bool request

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 1

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        IconText {
            Layout.fillWidth: true
            icon: root.request ? "send" : "mail"
            iconColor: Theme.blue
            size: Theme.figureSize
            weight: Font.ExtraBold
            upper: true
            text: root.request ? Labels.requests : Labels.invitations
        }
        RowsView {
            model: root.request ? root.status.requests : root.status.invitations
            loading: root.status.loading
            emptyPicture: root.request ? "empty/search" : "empty/messages"
            emptyText: root.request ? (root.status.noRequests ? Labels.no_requests_sent : "") : (root.status.noInvitations ? Labels.no_invitations_received : "")

            delegate: CardButton {
                id: row

                required property eachInviteRequest entry

                objectName: (root.request ? "Request_part_" : "Invitation_part_") + entry.part_id
                width: ListView.view.width
                height: 108
                padding: Theme.gap
                color: Theme.paper
                text: entry.part_name
                onClicked: Entries.openPartnershipProfile(entry.part_id)

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    Picture {
                        name: row.entry.emblem
                        size: 80
                    }
                    Strong {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: row.entry.part_name
                        fit: true
                    }
                    IconButton {
                        objectName: "delete"
                        kind: "danger"
                        icon: "delete"
                        text: root.request ? Labels.cancel_part_request : Labels.cancel_part_invitation
                        onClicked: root.status.withdraw(row.entry.part_id, root.request)
                    }
                }
            }
        }
    }
}
