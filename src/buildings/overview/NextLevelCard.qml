pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Buildings

// The way to a building's next level: its points and price, the running build, or the top.
Card {
    id: root

    required property BuildingOverview overview
    readonly property nextLevelView next: overview.next

    padding: 20

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.tight
        visible: !root.next.upgradeFinished
        spacing: Theme.tight

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.margin

            Title {
                text: root.next.title
            }
            IconText {
                objectName: "warningLevelUpgrade"
                Layout.fillWidth: true
                visible: text !== ""
                icon: "lock"
                text: root.next.warning
                color: Theme.red
            }
        }
        Repeater {
            model: root.next.upgradeWaiting ? 1 : 0

            BusyCard {
                objectName: "upgradeWaiting"
                Layout.fillHeight: true
                color: Theme.paper
                lip: 0
                icon: "construction"
                title: Labels.working_time
                countdown: root.next.waitingTimeText
                skipText: root.next.canSkip ? Labels.finish_now : ""
                skipName: "finish_now"
                onSkipClicked: root.overview.skipTimeAsk()
            }
        }
        ColumnLayout {
            objectName: "nextLevelDetails"
            visible: root.next.nextLevelDetails
            spacing: Theme.gap

            ClockPointsRow {
                points: root.next.points
                needed: root.next.needed
                caption: Labels.clock_points
                figure: root.next.clockPoints
                percent: root.next.complete ? "" : root.next.percentProgress
                oneText: "+1"
                severalText: root.next.addMoreClocksText && "+" + root.next.addMoreClocksText
                shopText: Labels.buy
                canAdd: root.next.canAdd
                busy: !root.overview.clockButtons
                onOneClicked: root.overview.addOneClock()
                onSeveralClicked: root.overview.addMoreClocks()
                onShopClicked: root.overview.openBuyClockpoints()
            }
            Divider {
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.margin

                Picture {
                    name: "icons/coin"
                    size: 64
                }
                ColumnLayout {
                    spacing: 0

                    Body {
                        Layout.fillWidth: true
                        text: Labels.upgrade_cost
                        color: Theme.muted
                        shrink: true
                    }
                    Title {
                        objectName: "upgradeCost"
                        text: root.next.upgradeCost
                    }
                }
                GameButton {
                    // Until the points are complete it only marks the place.
                    objectName: enabled ? "upgradeButton" : "upgradeProgress"
                    Layout.preferredWidth: 368
                    Layout.preferredHeight: 84
                    enabled: root.next.complete
                    muted: root.next.warning !== ""
                    icon: enabled && !muted ? "upgrade" : "lock"
                    text: Labels.upgrade
                    onClicked: root.overview.upgradeBuilding()
                }
            }
        }
    }
    RowLayout {
        objectName: "upgradeFinished"
        anchors.fill: parent
        anchors.margins: Theme.wide
        visible: root.next.upgradeFinished
        spacing: Theme.wide

        IconTile {
            icon: "emoji_events"
            size: 148
            round: true
            color: Theme.amber
        }
        ColumnLayout {
            spacing: Theme.gap

            Title {
                Layout.fillWidth: true
                text: Labels.more.top_level_reached
            }
            Stars {
                value: 5
                size: 48
            }
        }
    }
}
