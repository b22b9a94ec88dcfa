pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Warehouse

// Sending a long-haul truck to the closest supplier.
RowLayout {
    id: root

    required property WarehouseSupplier supplier

    objectName: "supplyDetails"
    spacing: 20

    OrderCard {
        order: root.supplier.order
        title: Labels.close_supplier
        role: Labels.closest_supplier
        ratioCaption: Labels.more.supplier_stock
        onBackClicked: root.supplier.closeCloseSupplier()
        onSendClicked: root.supplier.loadTruck()

        FactRow {
            icon: "rv_hookup"
            caption: Labels.trailers

            TrailerIcons {
                objectName: "trailers"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                digits: root.supplier.trailers
            }
        }
    }
    ColumnLayout {
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 360
            padding: Theme.gap

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.gap

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    // The information face takes their place, so that nothing shows round its corners.
                    Picture {
                        anchors.fill: parent
                        visible: !truck.visible && !root.supplier.informing
                        name: "backdrops/dock"
                        crop: true
                        radius: Theme.pictureRadius
                    }
                    TruckPicture {
                        id: truck

                        objectName: "selectedTruckImg"
                        anchors.fill: parent
                        visible: root.supplier.order.sendable && !root.supplier.informing
                        model: root.supplier.selectedTruck.model
                        paint: root.supplier.selectedTruck.paint
                        trailerType: root.supplier.selectedTruck.trailerType
                        backdrop: "dock"
                    }
                    Well {
                        objectName: "supplyDetailsInfo"
                        anchors.fill: parent
                        visible: root.supplier.informing
                        padding: Theme.wide

                        Figure {
                            anchors.fill: parent
                            text: Labels.supplier_info
                            centered: true
                            fit: true
                        }
                    }
                }
                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.margin

                    InfoRow {
                        objectName: "truckCity"
                        icon: "place"
                        caption: Labels.truck_location
                        value: root.supplier.truckCity
                    }
                    IconButton {
                        objectName: "toggleInfo"
                        Layout.preferredWidth: 76
                        Layout.preferredHeight: 64
                        icon: root.supplier.informing ? "local_shipping" : "info"
                        text: Labels.more.about_supply_run
                        onClicked: root.supplier.toggleInfo()
                    }
                }
            }
        }
        StripSection {
            icon: "local_shipping"
            title: Labels.long_haul_trucks
            model: root.supplier.trucks
            warningName: "noTrucks"
            warningPicture: "empty/trucks"
            warningTitle: Labels.no_trucks_available
            warningText: Labels.no_trucks_available_supplier_info

            delegate: TruckTile {
                onClicked: root.supplier.selectTruck(entry.id)
            }
        }
    }
}
