import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

Card {
    id: root

    required property PartnershipStatus status
    readonly property ownMembership own: status.own

    objectName: "membership"
    padding: 6

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        EmblemScene {
            Layout.fillWidth: true
            Layout.fillHeight: true
            picture: root.own.emblem
        }
        ColumnLayout {
            Layout.fillHeight: false
            Layout.margins: Theme.margin
            spacing: Theme.gap

            Title {
                objectName: "part_name"
                Layout.fillWidth: true
                text: root.own.part_name
                shrink: true
            }
            RowLayout {
                spacing: Theme.gap

                IconText {
                    Layout.fillWidth: true
                    icon: "badge"
                    iconColor: Theme.blue
                    text: root.own.nickname || "–"
                }
                IconText {
                    picture: "icons/experience"
                    weight: Font.ExtraBold
                    text: root.own.score
                }
            }
            RightChips {
                permissions: root.own.permissions
            }
            RowLayout {
                spacing: Theme.gap

                GameButton {
                    objectName: "openPart"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    kind: "secondary"
                    icon: "shield"
                    text: Labels.details
                    onClicked: Entries.openPartnershipProfile(root.own.part_id)
                }
                GameButton {
                    objectName: "settingsCover"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    visible: root.status.settingsCover
                    kind: "secondary"
                    icon: "settings"
                    text: Labels.settings
                    onClicked: root.status.openSettings()
                }
            }
        }
    }
}
