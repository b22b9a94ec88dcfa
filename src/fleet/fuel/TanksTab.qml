pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

RowLayout {
    spacing: Theme.gap

    GasStationTanks {
        id: screen
    }
    Repeater {
        model: screen.tanks

        TankCard {
            onToggled: on => screen.clickToggle(entry.number, on)
        }
    }
    Card {
        Layout.preferredWidth: 440
        Layout.fillHeight: true
        padding: 20

        ColumnLayout {
            anchors.fill: parent
            spacing: 2

            Picture {
                Layout.fillWidth: true
                Layout.fillHeight: true
                name: "base/gas_station"
            }
            Repeater {
                model: screen.tiers

                Rectangle {
                    id: tier

                    required property fuelTier entry

                    Layout.fillWidth: true
                    implicitHeight: 36
                    radius: height / 2
                    color: entry.current ? Theme.tint(Theme.green) : "transparent"

                    InfoRow {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.margin
                        anchors.rightMargin: Theme.margin
                        size: Theme.captionSize
                        caption: tier.entry.amount
                        value: tier.entry.price
                        tone: tier.entry.current ? Theme.green : Theme.muted
                    }
                }
            }
            Well {
                objectName: "refillInfos"
                Layout.fillWidth: true
                Layout.topMargin: Theme.tight
                visible: screen.refillInfos

                ColumnLayout {
                    width: parent.width
                    spacing: Theme.tight

                    RowLayout {
                        spacing: Theme.margin

                        IconText {
                            objectName: "fuelAmount"
                            Layout.fillWidth: true
                            picture: "icons/fuel"
                            weight: Font.Bold
                            text: screen.fuelAmount
                        }
                        Amount {
                            objectName: "totalPrice"
                            text: screen.totalPrice
                        }
                    }
                    Caption {
                        objectName: "pricePerL"
                        Layout.fillWidth: true
                        text: screen.pricePerL
                        centered: true
                    }
                    GameButton {
                        objectName: "refill_button"
                        Layout.fillWidth: true
                        icon: "local_gas_station"
                        text: Labels.refill
                        onClicked: screen.refillTanks()
                    }
                }
            }
        }
    }
}
