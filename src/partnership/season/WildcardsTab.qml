pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

ColumnLayout {
    spacing: Theme.gap

    PartnershipWildcards {
        id: tab
    }
    RowLayout {
        Layout.fillHeight: false
        visible: tab.rows.count > 0
        spacing: Theme.gap

        Body {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.tight
            text: Labels.more.wildcards_info
            color: Theme.muted
        }
        Picture {
            name: "rewards/cards"
            size: 64
        }
        Strong {
            text: Labels.more.your_cards
        }
        Display {
            objectName: "yourCardsText"
            Layout.rightMargin: Theme.tight
            text: tab.yourCardsText
        }
    }
    TilesView {
        id: cards

        model: tab.rows
        loading: tab.loading
        columns: 3
        tileHeight: height - spacing
        emptyPicture: "rewards/cards"

        delegate: Card {
            id: card

            required property eachWildcard entry

            objectName: "wld" + entry.wildcard
            width: cards.tileWidth
            height: cards.tileHeight
            padding: 6

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                EmblemScene {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    backdrop: ["backdrops/road", "backdrops/city", "backdrops/night"][card.entry.wildcard - 1]
                    picture: "partnership/wildcard" + card.entry.wildcard
                    share: 0.94
                }
                ColumnLayout {
                    Layout.fillHeight: false
                    Layout.margins: Theme.margin
                    spacing: Theme.gap

                    IconText {
                        objectName: "gainText"
                        Layout.alignment: Qt.AlignHCenter
                        picture: "icons/experience"
                        size: Theme.displaySize
                        weight: Font.Black
                        text: card.entry.gainText
                    }
                    RowLayout {
                        spacing: Theme.gap

                        Bar {
                            value: card.entry.fill
                        }
                        IconText {
                            objectName: "cardsText"
                            picture: "rewards/cards"
                            iconSize: 40
                            weight: Font.ExtraBold
                            text: card.entry.cardsText
                        }
                    }
                    GameButton {
                        objectName: "addButton"
                        Layout.fillWidth: true
                        visible: card.entry.priceText !== ""
                        kind: "secondary"
                        picture: "rewards/cards"
                        text: "+" + card.entry.priceText
                        onClicked: tab.addCards(card.entry.wildcard)
                    }
                    GameButton {
                        objectName: "activeButton"
                        Layout.fillWidth: true
                        visible: card.entry.canActivate
                        icon: "bolt"
                        text: Labels.activate
                        onClicked: tab.activateWildcard(card.entry.wildcard)
                    }
                    StateMark {
                        objectName: text === "" ? "full" : "waitTime"
                        Layout.fillWidth: true
                        visible: card.entry.priceText === "" && !card.entry.canActivate
                        icon: text === "" ? "check_circle" : "timer"
                        text: card.entry.timeWaitingText
                    }
                }
            }
        }
    }
}
