pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

ColumnLayout {
    spacing: Theme.gap

    PartnershipAuctions {
        id: tab
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.margin

        Title {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.tight
            text: tab.showsHistory ? Labels.history : Labels.auctions
        }
        GameButton {
            objectName: tab.showsHistory ? "auctionsButton" : "historyButton"
            Layout.preferredWidth: 260
            Layout.preferredHeight: 60
            kind: "secondary"
            icon: tab.showsHistory ? "gavel" : "history"
            text: tab.showsHistory ? Labels.auctions : Labels.history
            onClicked: tab.showsHistory ? tab.getPartnershipAuctions() : tab.getPartnershipAuctionsHistory()
        }
    }
    TilesView {
        id: cards

        objectName: "auctions"
        visible: !tab.showsHistory
        model: tab.auctions
        loading: tab.loading
        columns: 3
        // The next line of cards has to peep in.
        tileHeight: Math.max(540, Math.min(700, height - 56))
        emptyPicture: "partnership/gavel"
        emptyTitle: Labels.no_auctions

        delegate: AuctionCard {
            width: cards.tileWidth
            height: cards.tileHeight
            onBidClicked: tab.askBidAuction(entry.id)
        }
    }
    Row {
        id: headings

        readonly property real columnWidth: (width - leftPadding) / 3

        Layout.fillWidth: true
        visible: tab.showsHistory
        leftPadding: 96

        Repeater {
            model: [Labels.partnership, Labels.cargos, Labels.cities]

            Caption {
                required property string modelData

                width: headings.columnWidth
                text: modelData
            }
        }
    }
    RowsView {
        objectName: "history"
        visible: tab.showsHistory
        model: tab.history
        loading: tab.loading
        emptyPicture: "partnership/gavel"
        emptyTitle: Labels.no_auctions

        delegate: CardButton {
            id: row

            required property eachHistoryAuction entry

            objectName: "eachHistoryAuction"
            width: ListView.view.width
            height: 88
            padding: 0
            text: entry.part
            interactive: entry.part_id > 0
            onClicked: Entries.openPartnershipProfile(entry.part_id)

            Picture {
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                name: row.entry.emblem
                size: 68
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: headings.leftPadding

                IconText {
                    width: headings.columnWidth
                    weight: Font.ExtraBold
                    text: row.entry.part
                }
                IconText {
                    width: headings.columnWidth
                    icon: "inventory_2"
                    iconColor: Theme.orange
                    text: row.entry.cargo
                }
                IconText {
                    width: headings.columnWidth
                    icon: "route"
                    iconColor: Theme.blue
                    text: row.entry.cities
                }
            }
        }
    }
}
