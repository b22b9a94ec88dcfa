pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Warehouse

Item {
    anchors.fill: parent

    WarehouseStorage {
        id: warehouse
    }
    RowsView {
        objectName: "cargos"
        anchors.fill: parent
        visible: !warehouse.delivering && count > 0
        model: warehouse.cargos

        delegate: CargoRow {
            id: row

            required property eachWarehouseStorage entry

            objectName: "WarehouseCargo-" + entry.company_id + "-" + entry.cargo_id
            logo: entry.logo
            cargo: entry.cargo
            caption: entry.company
            loadPicture: entry.loadPicture

            Display {
                objectName: "supply"
                Layout.preferredWidth: 120
                text: row.entry.supply
                shrink: true
            }
            IconText {
                objectName: "weight"
                Layout.preferredWidth: 250
                icon: "scale"
                iconColor: Theme.blue
                size: Theme.figureSize
                text: row.entry.weight
            }
            GameButton {
                objectName: "transportButton"
                Layout.preferredWidth: 280
                Layout.preferredHeight: 96
                icon: "local_shipping"
                text: Labels.transport_to_city
                onClicked: warehouse.getCompanyDemand(row.entry.company_id, row.entry.cargo_id, row.entry.distance)
            }
        }
    }
    EmptyNotice {
        objectName: "noStorage"
        anchors.fill: parent
        visible: warehouse.noStorage
        picture: "empty/cargo"
        title: Labels.no_warehouse_storage_title
        text: Labels.no_warehouse_storage_info
    }
    Repeater {
        model: warehouse.delivering ? 1 : 0

        DeliveryPage {
            anchors.fill: parent
            storage: warehouse
        }
    }
}
