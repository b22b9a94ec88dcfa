import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

Panel {
    id: root

    property alias type: screen.type
    property alias forCity: screen.for_city
    readonly property bool premium: screen.type === TruckMarket.BuyTrucksDirectly

    objectName: "market"

    TruckMarket {
        id: screen

        onCloseRequested: root.close()
    }
    WindowFrame {
        picture: "base/garage"
        title: screen.title
        closeText: Labels.more.close
        onCloseClicked: root.close()

        extras: Choice {
            visible: !root.premium
            options: [Labels.long_haul, Labels.city]
            icons: ["public", "location_city"]
            names: ["longHaulOffers", "cityOffers"]
            current: screen.for_city
            onPicked: index => screen.getTrucksList(index)
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            OfferSheet {
                objectName: "loadedContent"
                visible: screen.trucks.count > 0
                market: screen
            }
            EmptyNotice {
                objectName: screen.listed ? "noTrucks" : "noList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: screen.trucks.count === 0 && !screen.loading
                picture: screen.listed ? "empty/trucks" : "empty/search"
                title: screen.listed ? Labels.no_trucks.toUpperCase() : root.premium ? "" : Labels.unknown_error
            }
            OfferStrip {
                visible: screen.listed || root.premium
                market: screen
            }
        }
        Spinner {
            objectName: "spinner"
            anchors.centerIn: parent
            visible: screen.loading
        }
    }
}
