pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

Card {
    id: root

    required property partnershipView details

    padding: 20

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Tappable {
            objectName: "owner"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: 56
            text: Labels.administrator
            interactive: root.details.owner_id > 0
            onClicked: Entries.openProfile(root.details.owner_id)

            InfoRow {
                anchors.fill: parent
                icon: "admin_panel_settings"
                caption: Labels.administrator
                value: root.details.owner
                tone: Theme.blue
                divider: true
            }
        }
        Repeater {
            model: [["emoji_events", Labels.current_season, root.details.currentSeason], ["groups", Labels.members, root.details.members], ["assignment_turned_in", Labels.won_contracts, root.details.contracts], ["savings", Labels.budget + "/" + Labels.donation, root.details.budget], ["event", Labels.limit_part_quit, root.details.quitLimit]]

            InfoRow {
                required property var modelData

                Layout.fillHeight: true
                icon: modelData[0]
                caption: modelData[1]
                value: modelData[2]
                divider: true
            }
        }
        Strong {
            Layout.topMargin: Theme.gap
            Layout.bottomMargin: Theme.tight
            text: Labels.discounts + ":"
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            StatTile {
                picture: "rewards/refuel"
                value: root.details.fuel
                caption: Labels.fuel
            }
            StatTile {
                picture: "rewards/service"
                value: root.details.service
                caption: Labels.service
            }
            StatTile {
                picture: "rewards/truck"
                value: root.details.trucks
                caption: Labels.trucks
            }
        }
    }
}
