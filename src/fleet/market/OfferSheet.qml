pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

// The chosen truck: its picture, its figures, its engines and its price.
RowLayout {
    id: root

    required property TruckMarket market
    readonly property offerView offer: market.offer
    readonly property bool premium: market.type === TruckMarket.BuyTrucksDirectly

    spacing: Theme.gap

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 6

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.tight

            RowLayout {
                Layout.fillHeight: false
                Layout.margins: Theme.gap
                Layout.bottomMargin: 4
                spacing: Theme.gap

                Title {
                    objectName: "truckName"
                    Layout.fillWidth: true
                    text: root.offer.truckName
                    shrink: true
                }
                Stars {
                    value: root.offer.rating
                }
                Chip {
                    objectName: "year"
                    Layout.preferredWidth: 172
                    text: Labels.year_prod.toUpperCase() + " " + root.offer.year
                    tone: Theme.blue
                }
            }
            TruckPicture {
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: root.offer.model
                backdrop: root.offer.size === "" ? "road" : "city"
            }
            RowLayout {
                objectName: "cityCantity"
                Layout.fillHeight: false
                Layout.margins: Theme.gap
                Layout.topMargin: 4
                visible: root.offer.size !== ""

                Chip {
                    objectName: "size"
                    icon: "local_shipping"
                    text: root.offer.size
                    tone: Theme.blue
                    solid: true
                }
                Spacer {
                }
                Chip {
                    visible: root.offer.cantityT !== ""
                    icon: "fitness_center"
                    text: root.offer.cantityT + " " + Labels.tUnit
                }
                Chip {
                    visible: root.offer.cantityV !== ""
                    icon: "view_in_ar"
                    text: root.offer.cantityV + " " + Labels.vUnit
                }
                Chip {
                    visible: root.offer.cantityP !== ""
                    icon: "grid_view"
                    text: root.offer.cantityP
                }
            }
        }
    }
    Card {
        Layout.preferredWidth: 470
        Layout.fillHeight: true
        padding: 20

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Fact {
                objectName: "km"
                visible: !root.premium
                icon: "speed"
                caption: Labels.odometer
                value: root.offer.km
            }
            Fact {
                objectName: "consumption"
                icon: "local_gas_station"
                caption: Labels.consumption
                value: root.offer.consumption
            }
            Fact {
                objectName: "engine"
                icon: "settings"
                caption: Labels.engine
                value: root.offer.engine
            }
            Fact {
                icon: "eco"
                caption: Labels.pollution
                value: root.offer.pollution
            }
            Fact {
                objectName: "fuelTank"
                icon: "opacity"
                caption: Labels.tank
                value: root.offer.fuelTank
            }
            Fact {
                objectName: "loadPower"
                icon: "fitness_center"
                caption: Labels.load_power
                value: root.offer.loadPower
            }
            Fact {
                icon: "airline_seat_recline_extra"
                caption: Labels.confort
                divider: false

                Bar {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 210
                    value: root.offer.comfort
                }
            }
        }
    }
    Card {
        Layout.preferredWidth: 372
        Layout.fillHeight: true
        padding: 20

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Picture {
                Layout.fillWidth: true
                Layout.fillHeight: true
                name: "base/garage"
            }
            PickStrip {
                id: engines

                objectName: "engines"
                Layout.preferredHeight: 124
                visible: root.market.engines.count > 0
                spacing: Theme.tight
                model: root.market.engines

                delegate: CardButton {
                    id: tile

                    required property eachEngine entry

                    objectName: "eachEngine"
                    width: Math.max(96, Math.floor((engines.width + engines.spacing) / Math.max(1, engines.count)) - engines.spacing)
                    height: engines.tileHeight
                    padding: 10
                    color: Theme.paper
                    text: Labels.engine + " " + entry.cc
                    selected: entry.selected
                    onClicked: root.market.selectThisEngine(entry.engineID)

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 0

                        Picture {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            name: tile.selected ? "fleet/engine" : "fleet/engine?grey=1"
                        }
                        Strong {
                            Layout.fillWidth: true
                            text: tile.entry.cc
                            centered: true
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillHeight: false
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false

                Amount {
                    objectName: "price"
                    size: 36
                    text: root.offer.price
                }
                Strong {
                    text: Labels.currency
                    color: Theme.muted
                    upper: true
                }
            }
            GameButton {
                objectName: "buy"
                Layout.fillWidth: true
                Layout.preferredHeight: 88
                enabled: root.market.canBuy
                kind: root.premium ? "premium" : "primary"
                picture: root.premium ? "icons/gem" : ""
                icon: root.premium ? "" : "shopping_cart"
                text: root.market.buyText
                onClicked: root.market.buyTruckNow()
            }
        }
    }
}
