pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Warehouse

// Sending a consignment to its customer with a city truck and a driver.
RowLayout {
    id: root

    required property WarehouseStorage storage

    objectName: "demandDetails"
    spacing: 20

    OrderCard {
        order: root.storage.order
        title: root.storage.consignment.company
        role: Labels.beneficiary
        ratioCaption: Labels.more.customer_demand
        onBackClicked: root.storage.closeCloseDemandDetails()
        onSendClicked: root.storage.loadTruck()

        FactRow {
            objectName: "eta"
            icon: "schedule"
            caption: Labels.eta
            value: root.storage.eta
        }
        FactRow {
            objectName: "stored"
            icon: "inventory_2"
            caption: Labels.warehouse
            value: root.storage.consignment.supply
        }
        FactRow {
            objectName: "cantity"
            picture: root.storage.order.loadPicture
            caption: Labels.capacity
            value: root.storage.cantity
        }
    }
    ColumnLayout {
        spacing: Theme.tight

        StripSection {
            icon: "local_shipping"
            title: Labels.city_trucks
            model: root.storage.trucks
            warningName: "noTrucksWarning"
            warningPicture: "empty/trucks"
            warningTitle: Labels.no_city_trucks_available

            delegate: TruckTile {
                onClicked: root.storage.selectTruck(entry.id)
            }
        }
        StripSection {
            icon: "people"
            title: Labels.drivers
            model: root.storage.drivers
            warningName: "noDriversWarning"
            warningPicture: "empty/drivers"
            warningTitle: Labels.no_city_drivers_available

            delegate: DriverTile {
                onClicked: root.storage.selectDriver(entry.id)
            }
        }
        Caption {
            Layout.fillWidth: true
            text: Labels.demand_info
        }
    }
}
