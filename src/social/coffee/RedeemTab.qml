import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

// The eleven boosts, beside the coffees that buy them.
Item {
    CoffeeShopRedeem {
        id: shop
    }
    ListStatus {
        loading: shop.loading
    }
    RowLayout {
        anchors.fill: parent
        visible: !shop.loading
        spacing: Theme.gap

        ColumnLayout {
            spacing: Theme.gap

            BoostShelf {
                objectName: "speedup"
                title: Labels.speed_for_coffee_title
                offers: shop.speedups
                running: shop.speedupText
                runningPicture: "coffee/speedup_4"
                onPicked: type => shop.askForPowerUp(type)
            }
            BoostShelf {
                objectName: "energy"
                title: Labels.energy_for_coffee_title
                offers: shop.energyDrinks
                running: shop.energyText
                runningPicture: "coffee/energy_4"
                onPicked: type => shop.askForPowerUp(type)
            }
            BoostShelf {
                objectName: "premium"
                title: Labels.premium_for_coffee_title
                offers: shop.premiums
                onPicked: type => shop.askForPowerUp(type)
            }
        }
        CoffeeBalance {
            Layout.preferredWidth: 280
            Layout.fillHeight: true
            coffees: shop.coffees

            Divider {
            }
            Caption {
                Layout.fillWidth: true
                text: Labels.lvl0_coffeehouse
                centered: true
            }
        }
    }
}
