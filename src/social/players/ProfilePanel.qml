pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Panel {
    id: root

    property alias userId: viewed.openProfileID

    objectName: "profilePanel"

    Profile {
        id: viewed
    }
    WindowFrame {
        maximumHeight: 900
        picture: "base/headquarter"
        title: viewed.own ? Labels.more.own_profile : Labels.more.player_profile
        closeText: Labels.more.close
        onCloseClicked: root.close()

        // A moderator's buttons, made only for one.
        extras: [
            Repeater {
                model: viewed.loaded && viewed.moderator ? 1 : 0

                GameButton {
                    objectName: "banChat"
                    implicitHeight: 66
                    kind: "slate"
                    icon: "speaker_notes_off"
                    text: Labels.more.ban_chat
                    onClicked: viewed.banChat()
                }
            },
            Repeater {
                model: viewed.loaded && viewed.moderator ? 1 : 0

                GameButton {
                    objectName: "banAccount"
                    implicitHeight: 66
                    kind: "slate"
                    icon: "gavel"
                    text: Labels.more.ban_account
                    onClicked: viewed.banAccount()
                }
            }
        ]

        ListStatus {
            loading: viewed.loading
            empty: !viewed.loaded
            picture: "empty/search"
        }
        RowLayout {
            objectName: "details"
            anchors.fill: parent
            visible: viewed.loaded
            spacing: Theme.margin

            ProfileCard {
                Layout.preferredWidth: 410
                Layout.fillHeight: true
                profile: viewed
            }
            Card {
                Layout.preferredWidth: 520
                Layout.fillHeight: true
                padding: 20

                ColumnLayout {
                    objectName: "infolist"
                    anchors.fill: parent
                    spacing: 0

                    Repeater {
                        model: viewed.infolist

                        InfoRow {
                            required property profileFact entry
                            required property int index

                            Layout.fillHeight: true
                            icon: entry.icon
                            caption: entry.caption
                            value: entry.value
                            divider: index + 1 < viewed.infolist.count
                        }
                    }
                    GameButton {
                        objectName: "openPartnership"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 64
                        Layout.topMargin: Theme.tight
                        visible: viewed.player.part_id > 0
                        kind: "secondary"
                        icon: "groups"
                        text: Labels.partnership
                        onClicked: viewed.openPartnership()
                    }
                }
            }
            TilesView {
                id: fleet

                objectName: "trucks"
                minimumTileWidth: 230
                tileHeight: 156
                model: viewed.trucks
                emptyPicture: "empty/trucks"
                emptyTitle: Labels.no_trucks

                delegate: ProfileTruck {
                    width: fleet.tileWidth
                    height: fleet.tileHeight
                }
            }
        }
    }
    Repeater {
        model: viewed.banning ? 1 : 0

        BanDialog {
            anchors.fill: parent
            profile: viewed
        }
    }
}
