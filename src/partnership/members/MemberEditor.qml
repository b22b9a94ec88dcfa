pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

RowLayout {
    id: root

    required property PartnershipMembers tab
    readonly property memberView member: tab.selectedMember

    objectName: "editMemberPanel"
    spacing: Theme.margin
    // It is made afresh for each member that is edited.
    Component.onCompleted: nickname.text = tab.selectedMember.nickname

    Card {
        Layout.fillHeight: true
        Layout.preferredWidth: 480
        padding: 20

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            EmblemScene {
                Layout.fillWidth: true
                Layout.fillHeight: true
                picture: Sprites.getAvatar(root.member.avatar)
                share: 0.7
            }
            Title {
                Layout.fillWidth: true
                text: root.member.username
                shrink: true
            }
            Field {
                id: nickname

                objectName: "edit_nickname"
                icon: "badge"
                placeholder: Labels.nickname
            }
        }
    }
    ColumnLayout {
        spacing: Theme.gap

        Repeater {
            model: [["s", "edit_settings", Labels.edit_settings, "prompts/settings"], ["m", "edit_members", Labels.manage_members, "empty/drivers"], ["w", "edit_wildcards", Labels.activate_wildcards, "rewards/cards"], ["c", "edit_contracts", Labels.bid_contracts, "partnership/gavel"]]

            Card {
                id: row

                required property var modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 1

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.margin

                    Picture {
                        name: row.modelData[3]
                        size: 84
                    }
                    Figure {
                        Layout.fillWidth: true
                        text: row.modelData[2]
                        shrink: true
                    }
                    Toggle {
                        objectName: row.modelData[1]
                        captioned: false
                        text: row.modelData[2]
                        checked: root.member.permissions.includes(row.modelData[0])
                        onToggled: on => root.tab.setRight(row.modelData[0], on)
                    }
                }
            }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            GameButton {
                objectName: "back"
                kind: "secondary"
                icon: "arrow_back"
                text: Labels.back
                onClicked: root.tab.closeEdit()
            }
            GameButton {
                objectName: "fire"
                Layout.fillWidth: true
                kind: "danger"
                icon: "person_remove"
                text: Labels.fire_member
                onClicked: root.tab.askFireMember()
            }
            GameButton {
                objectName: "edit_button"
                Layout.fillWidth: true
                icon: "save"
                text: Labels.save_settings
                busy: root.tab.saving
                onClicked: root.tab.saveSettings(nickname.text)
            }
        }
    }
}
