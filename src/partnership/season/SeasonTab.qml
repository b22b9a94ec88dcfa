pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

RowLayout {
    spacing: Theme.margin

    PartnershipSeason {
        id: season
    }
    RowsView {
        objectName: "milestones"
        model: season.milestones
        loading: season.loading
        emptyPicture: "social/trophy"

        delegate: MilestoneRow {
            width: ListView.view.width
            onClaimClicked: season.claimReward(entry.place)
        }
    }
    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 560
        spacing: Theme.tight

        Card {
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            color: Theme.slate

            RowLayout {
                anchors.fill: parent
                spacing: Theme.margin

                Picture {
                    name: "social/trophy"
                    size: 120
                }
                ColumnLayout {
                    Layout.fillHeight: false
                    spacing: 0

                    Caption {
                        text: Labels.current_season
                        color: Theme.white
                    }
                    Display {
                        objectName: "score"
                        text: season.score
                        color: Theme.amber
                    }
                    Body {
                        objectName: "seasson_ending_text"
                        Layout.fillWidth: true
                        text: season.seasson_ending_text
                        color: Theme.white
                        size: 22
                        shrink: true
                    }
                }
            }
        }
        RowsView {
            objectName: "leaderboard"
            model: season.leaderboard

            delegate: CardButton {
                id: row

                required property eachPartLeaderboard entry

                objectName: "eachPartLeaderboard"
                width: ListView.view.width
                height: 80
                padding: Theme.tight
                selected: entry.own
                text: entry.partName
                onClicked: Entries.openPartnershipProfile(entry.part_id)

                RowLayout {
                    anchors.fill: parent
                    anchors.rightMargin: Theme.tight
                    spacing: Theme.gap

                    RankBadge {
                        place: row.entry.place
                        size: 56
                    }
                    Picture {
                        name: row.entry.emblem
                        size: 56
                    }
                    Strong {
                        Layout.fillWidth: true
                        text: row.entry.partName
                        shrink: true
                    }
                    Strong {
                        text: row.entry.exp
                        color: Theme.blue
                    }
                }
            }
        }
    }
}
