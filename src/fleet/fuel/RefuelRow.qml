import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

TruckCard {
    id: root

    required property recordRow entry
    property GasStationTrucks tab

    objectName: "EachGasTruck-" + entry.id
    truck: row.truck

    EachOwnGasStationTruck {
        id: row

        truckId: root.entry.id
        tab: root.tab
    }
    RowLayout {
        objectName: "infoPanel"
        visible: !row.refillPanel
        spacing: Theme.wide

        ColumnLayout {
            spacing: Theme.gap

            IconText {
                objectName: "fuelLevel"
                Layout.fillWidth: true
                picture: "icons/fuel"
                size: Theme.figureSize
                weight: Font.ExtraBold
                text: row.fuelLevel
            }
            Bar {
                value: row.fuel
                tone: Theme.levelColor(row.fuel)
            }
        }
        GameButton {
            objectName: "detailsButton"
            Layout.preferredWidth: 236
            Layout.preferredHeight: 88
            icon: "local_gas_station"
            text: Labels.refill
            onClicked: row.openRefillPanel()
        }
    }
    RowLayout {
        objectName: "refillPanel"
        visible: row.refillPanel
        spacing: Theme.wide

        ColumnLayout {
            spacing: 4

            RowLayout {
                IconText {
                    objectName: "refillAmount"
                    Layout.fillWidth: true
                    picture: "icons/fuel"
                    size: Theme.figureSize
                    weight: Font.ExtraBold
                    text: row.refillAmount
                }
                DropDown {
                    objectName: "tanks"
                    Layout.preferredWidth: 320
                    Layout.preferredHeight: 56
                    text: Labels.fuel_tanks
                    options: row.tanks
                    current: row.pump
                    onPicked: index => row.pump = index
                }
            }
            GameSlider {
                objectName: "slider"
                text: Labels.fuel
                value: row.slider
                onMoved: row.slider = value
            }
        }
        RowLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 236
            spacing: Theme.gap

            GameButton {
                objectName: "openInfoPanel"
                Layout.preferredWidth: 112
                stacked: true
                kind: "quiet"
                icon: "arrow_back"
                text: Labels.back
                onClicked: row.openInfoPanel()
            }
            GameButton {
                objectName: "clickRefill"
                Layout.preferredWidth: 112
                stacked: true
                busy: row.refilling
                icon: "check"
                text: Labels.ok
                onClicked: row.clickRefill()
            }
        }
    }
}
