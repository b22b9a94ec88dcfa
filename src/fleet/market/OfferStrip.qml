pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

// The trucks to choose from. A server's list is followed by the time until the next one and the way to the KRZ market.
RowLayout {
    id: root

    required property TruckMarket market

    Layout.fillHeight: false
    Layout.preferredHeight: 170
    spacing: Theme.gap

    PickStrip {
        id: strip

        objectName: "offers"
        Layout.fillHeight: true
        model: root.market.trucks

        delegate: CardButton {
            id: tile

            required property eachTruck entry
            required property int index

            objectName: "eachTruck"
            width: Math.max(172, Math.min(280, Math.floor((strip.width + strip.spacing) / Math.max(1, strip.count)) - strip.spacing))
            height: strip.tileHeight
            padding: Theme.gap
            text: entry.name
            selected: entry.selected
            onClicked: root.market.selectThisTruck(index)

            ColumnLayout {
                anchors.fill: parent
                spacing: 4

                TruckPicture {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: tile.entry.truckID
                }
                Stars {
                    Layout.alignment: Qt.AlignHCenter
                    value: tile.entry.rating
                    size: 26
                }
            }
        }
    }
    Card {
        objectName: "infoNewTruck"
        Layout.preferredWidth: 180
        Layout.fillHeight: true
        Layout.bottomMargin: 14
        visible: root.market.listed
        padding: Theme.gap
        color: Theme.sky

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "update"
                size: 36
                color: Theme.blue
            }
            Caption {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: Labels.more_available_after
                color: Theme.ink
                centered: true
                fit: true
            }
            Figure {
                Layout.fillWidth: true
                text: root.market.nextOffers
                centered: true
                shrink: true
            }
        }
    }
    GameButton {
        objectName: "infoBuyDirectly"
        Layout.preferredWidth: 180
        Layout.fillHeight: true
        Layout.bottomMargin: 14
        visible: root.market.listed
        stacked: true
        kind: "premium"
        picture: "icons/gem"
        iconSize: 72
        size: Theme.captionSize
        text: Labels.buy_using_krz
        onClicked: Entries.openTrucksForKrz(root.market.for_city)
    }
}
