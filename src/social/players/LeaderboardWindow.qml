pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Panel {
    id: root

    // The three partnership rankings share the fourth tab.
    readonly property var tabTypes: ["level", "money", "reputation", "part-current", "planes"]
    readonly property var tabCaptions: [Labels.levels, Labels.money, Labels.reputation, Labels.partnerships, Labels.more.ranked_planes]
    readonly property var tabIcons: ["trending_up", "payments", "star", "groups", "flight"]
    readonly property var partnershipTypes: ["part-current", "part-seassons", "part-level"]
    readonly property int subtab: partnershipTypes.indexOf(board.type)

    objectName: "leaderboardWindow"

    Leaderboard {
        id: board
    }
    WindowFrame {
        maximumWidth: 1400
        picture: "social/trophy"
        tabs: root.tabCaptions.map((caption, index) => ({
                        "number": index + 1,
                        "text": caption,
                        "icon": root.tabIcons[index]
                    }))
        currentTab: root.subtab >= 0 ? 4 : root.tabTypes.indexOf(board.type) + 1
        closeText: Labels.more.close
        onTabPicked: number => board.askLeaderboard(root.tabTypes[number - 1])
        onCloseClicked: root.close()

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Choice {
                Layout.fillWidth: true
                visible: root.subtab >= 0
                options: [Labels.current_season, Labels.seasons, Labels.level]
                names: ["subtab4", "subtab5", "subtab6"]
                current: root.subtab
                onPicked: index => board.askLeaderboard(root.partnershipTypes[index])
            }
            RowsView {
                id: view

                objectName: "ranking"
                model: board.rows
                loading: board.loading
                emptyPicture: "social/trophy"
                emptyTitle: Labels.more.nobody_ranked

                delegate: LeaderboardRow {
                    width: view.width
                }
            }
            Pager {
                captioned: true
                text: board.pageText
                hasPrevious: board.hasEarlier
                hasNext: board.hasLater
                previousName: "nextPageBtn"
                nextName: "prevPageBtn"
                previousText: Labels.backward
                nextText: Labels.forward
                onPreviousClicked: board.nextPage()
                onNextClicked: board.prevPage()
            }
        }
    }
}
