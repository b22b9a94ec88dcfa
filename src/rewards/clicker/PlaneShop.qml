pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

// Where the clicker's money buys planes, and planes buy perks.
RowLayout {
    id: root

    required property Clicker game

    spacing: Theme.gap

    Card {
        Layout.preferredWidth: 330
        Layout.fillHeight: true
        padding: Theme.gap

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.tight

            PrizeStage {
                Layout.fillWidth: true
                Layout.fillHeight: true
                picture: "rewards/plane"
                tone: Theme.aqua
            }
            RowLayout {
                Layout.fillHeight: false

                Figure {
                    Layout.fillWidth: true
                    text: Labels.more.planes
                    shrink: true
                }
                Display {
                    objectName: "ownPlanesText"
                    text: root.game.ownPlanesText
                    color: Theme.blue
                }
            }
            Caption {
                Layout.fillWidth: true
                text: Labels.redeem_info
            }
            Divider {
            }
            Figure {
                objectName: "planePriceText"
                Layout.fillWidth: true
                text: root.game.planePriceText
                centered: true
                shrink: true
            }
            GameButton {
                objectName: "buyPlane"
                Layout.fillWidth: true
                muted: !root.game.planeAffordable
                icon: "flight"
                text: Labels.more.buy_plane
                onClicked: root.game.buyPlane()
            }
            GameButton {
                objectName: "resetProgress"
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                kind: "quiet"
                icon: "restart_alt"
                size: Theme.captionSize
                text: Labels.more.reset_progress
                onClicked: root.game.askResetProgress()
            }
        }
    }
    EmptyNotice {
        objectName: "warningRedeem"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.game.warningRedeem
        picture: "prompts/release"
        text: Labels.redeem_warning
    }
    Item {
        id: shelves

        // Money and rest on the first shelf, then drivers, trucks, and the premium time beside the countdown.
        readonly property real tileWidth: (width - 3 * Theme.tight) / 4
        readonly property real tileHeight: (height - 3 * Theme.tight) / 4

        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !root.game.warningRedeem

        Repeater {
            model: root.game.offers

            OfferTile {
                required property int index

                x: index % 4 * (width + Theme.tight)
                y: Math.floor(index / 4) * (height + Theme.tight)
                width: shelves.tileWidth
                height: shelves.tileHeight
                onClicked: root.game.redeemReward(entry.name)
            }
        }
        Card {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 2 * shelves.tileWidth + Theme.tight
            height: shelves.tileHeight
            color: Theme.sky

            RowLayout {
                anchors.fill: parent
                spacing: Theme.margin

                Picture {
                    name: "prompts/release"
                    size: 120
                }
                Figure {
                    objectName: "timeToRedeem"
                    Layout.fillWidth: true
                    text: root.game.timeToRedeem
                }
            }
        }
    }
}
