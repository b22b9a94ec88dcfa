pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

Panel {
    id: root

    property alias partnershipId: profile.profile
    readonly property partnershipView details: profile.details
    readonly property int offer: profile.acting ? PartnershipProfile.Nothing : profile.offer

    objectName: "partnershipProfile"

    PartnershipProfile {
        id: profile

        onCloseRequested: root.close()
    }
    WindowFrame {
        picture: "base/partnership"
        title: Labels.partnership
        closeText: Labels.more.close
        onCloseClicked: root.close()
        extras: [
            Spinner {
                objectName: "requestSpinner"
                visible: profile.acting
                size: 64
            },
            Repeater {
                model: root.offer === PartnershipProfile.AskToJoin ? 1 : 0

                GameButton {
                    objectName: "requestInvitationButton"
                    icon: "group_add"
                    text: Labels.ask_part_request
                    onClicked: profile.requestInvitation()
                }
            },
            Repeater {
                model: root.offer === PartnershipProfile.CancelRequest ? 1 : 0

                GameButton {
                    objectName: "cancelRequestButton"
                    kind: "slate"
                    icon: "undo"
                    text: Labels.cancel_part_request
                    onClicked: profile.cancelRequestInvitation()
                }
            },
            Repeater {
                model: profile.offer === PartnershipProfile.AnswerInvitation ? 1 : 0

                GameButton {
                    objectName: "acceptInvitation"
                    icon: "check"
                    text: Labels.accept_part_invitation
                    onClicked: profile.acceptInvitation()
                }
            },
            Repeater {
                model: profile.offer === PartnershipProfile.AnswerInvitation ? 1 : 0

                GameButton {
                    objectName: "rejectInvitation"
                    kind: "slate"
                    icon: "block"
                    text: Labels.cancel_part_invitation
                    onClicked: profile.rejectInvitation()
                }
            }
        ]

        Spinner {
            anchors.fill: parent
            visible: profile.loading
        }
        RowLayout {
            objectName: "details"
            anchors.fill: parent
            visible: !profile.loading
            spacing: Theme.margin

            PartnershipBanner {
                Layout.fillHeight: true
                Layout.preferredWidth: 460
                emblem: root.details.emblem
                level: root.details.level
                progress: root.details.levelBar

                Title {
                    objectName: "partName"
                    Layout.fillWidth: true
                    text: root.details.partName
                    shrink: true
                }
                Scroller {
                    Layout.fillHeight: false
                    Layout.preferredHeight: 130

                    Body {
                        objectName: "info"
                        Layout.fillWidth: true
                        text: root.details.info
                        color: Theme.muted
                    }
                }
            }
            PartnershipFacts {
                Layout.fillWidth: true
                Layout.fillHeight: true
                details: root.details
            }
            RowsView {
                objectName: "members"
                Layout.fillWidth: false
                Layout.preferredWidth: 370
                model: profile.members

                delegate: CardButton {
                    id: row

                    required property memberView entry

                    objectName: "eachProfileMember"
                    width: ListView.view.width
                    height: 103
                    padding: Theme.gap
                    text: entry.username
                    onClicked: Entries.openProfile(entry.user_id)

                    MemberName {
                        anchors.fill: parent
                        member: row.entry
                    }
                }
            }
        }
    }
}
