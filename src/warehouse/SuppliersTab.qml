pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Warehouse

Item {
    anchors.fill: parent

    WarehouseSupplier {
        id: warehouse
    }
    TilesView {
        id: grid

        objectName: "stepCompanies"
        anchors.fill: parent
        visible: warehouse.step === WarehouseSupplier.Companies
        model: warehouse.companies
        loading: warehouse.loading
        columns: 4
        tileHeight: Math.floor(height / 3) - spacing

        delegate: CardButton {
            id: tile

            required property eachCompanySupplier entry

            objectName: "company" + entry.company_id
            width: grid.tileWidth
            height: grid.tileHeight
            text: entry.name
            padding: Theme.gap
            onClicked: warehouse.getDemands(entry.company_id)

            // The name comes first, as the card takes its natural height from its first child.
            Strong {
                anchors.bottom: parent.bottom
                width: parent.width
                text: tile.entry.name
                centered: true
                shrink: true
            }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                size: parent.height - 44
                name: tile.entry.logo
            }
        }
    }
    ColumnLayout {
        objectName: "stepDemands"
        anchors.fill: parent
        visible: warehouse.step === WarehouseSupplier.Demands
        spacing: Theme.gap

        StepHeading {
            text: warehouse.company.name
            onBackClicked: warehouse.closeDemands()
        }
        RowsView {
            model: warehouse.demands
            emptyPicture: "empty/cargo"
            emptyTitle: Labels.more.no_demands

            delegate: DemandRow {
                required property int index

                onFindClicked: warehouse.getClosestSupply(index)
            }
        }
    }
    Repeater {
        model: warehouse.step === WarehouseSupplier.SupplyDetails ? 1 : 0

        SupplyPage {
            anchors.fill: parent
            supplier: warehouse
        }
    }
}
