import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

// The doors to the markets: new or used, for the long haul or the city.
GridLayout {
    component Door: Card {
        id: door

        property alias name: button.objectName
        property bool used
        property bool city
        property alias truckModel: picture.model
        property alias trailerType: picture.trailerType
        property alias backdrop: picture.backdrop

        signal opened

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        padding: 6

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            TruckPicture {
                id: picture

                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            RowLayout {
                Layout.fillHeight: false
                Layout.margins: 10
                spacing: Theme.margin

                IconText {
                    Layout.fillWidth: true
                    icon: door.city ? "location_city" : "public"
                    iconColor: Theme.blue
                    size: Theme.figureSize
                    weight: Font.ExtraBold
                    text: door.city ? Labels.city_trucks : Labels.long_haul_trucks
                }
                GameButton {
                    id: button

                    Layout.preferredWidth: 320
                    kind: door.used ? "secondary" : "primary"
                    icon: door.used ? "history" : "auto_awesome"
                    text: door.used ? Labels.used_truck : Labels.new_truck
                    onClicked: {
                        Panels.open("Fleet/MarketPanel", {
                                "type": door.used ? TruckMarket.BuyUsedTrucks : TruckMarket.BuyNewTrucks,
                                "forCity": door.city ? 1 : 0
                            });
                        door.opened();
                    }
                }
            }
        }
    }

    columns: 2
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap

    Door {
        name: "buy_new_long_truck"
        truckModel: 11
        trailerType: 1
        backdrop: "road"
    }
    Door {
        name: "buy_new_city_truck"
        city: true
        truckModel: 18
        backdrop: "city"
    }
    Door {
        name: "buy_used_long_truck"
        used: true
        truckModel: 1
        trailerType: 8
        backdrop: "night"
        onOpened: Entries.tutorialCheck("garage_first.checkTutorial")
    }
    Door {
        name: "buy_used_city_truck"
        used: true
        city: true
        truckModel: 13
        backdrop: "dock"
    }
}
