import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

Panel {
    id: root

    objectName: "premium"

    Premium {
        id: shop
    }
    WindowFrame {
        picture: "rewards/krz"
        title: Labels.premium
        closeText: Labels.more.close
        onCloseClicked: root.close()

        GridLayout {
            anchors.fill: parent
            columns: 4
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            PremiumTile {
                picture: "rewards/premium_table"
                tone: Theme.violet
                title: Labels.premium_table
                upper: true
                daysLeft: shop.table.daysLeft
                buttons: KrzButton {
                    objectName: "premium_table"
                    text: shop.table.price
                    onClicked: shop.askForPremiumTable()
                }
            }
            PremiumTile {
                picture: "rewards/premium_drivers"
                tone: Theme.violet
                title: Labels.auto_switch_drivers
                daysLeft: shop.drivers.daysLeft
                buttons: KrzButton {
                    objectName: "auto_switch_drivers"
                    text: shop.drivers.price
                    onClicked: shop.askForPremiumDrivers()
                }
            }
            PremiumTile {
                picture: "rewards/premium_speed"
                tone: Theme.violet
                title: Labels.increase_legal_speed
                daysLeft: shop.speed.daysLeft
                buttons: KrzButton {
                    objectName: "increase_legal_speed"
                    text: shop.speed.price
                    onClicked: shop.askForPremiumSpeed()
                }
            }
            PremiumTile {
                picture: "rewards/exchange"
                title: Labels.exchange_money
                buttons: KrzButton {
                    objectName: "exchange_money"
                    text: Labels.exchange
                    onClicked: shop.openExhangeMoneyPanel()
                }
            }
            PremiumTile {
                picture: "rewards/truck"
                tone: Theme.aqua
                title: Labels.buy_trucks
                buttons: [
                    KrzButton {
                        objectName: "buy_city_truck"
                        picture: ""
                        text: Labels.city
                        onClicked: shop.openBuyTruck(1)
                    },
                    KrzButton {
                        objectName: "buy_long_haul_truck"
                        picture: ""
                        text: Labels.long_haul
                        onClicked: shop.openBuyTruck(0)
                    }
                ]
            }
            PremiumTile {
                picture: "rewards/driver"
                tone: Theme.gold
                title: Labels.direct_hire
                buttons: KrzButton {
                    objectName: "direct_hire"
                    text: Labels.hire
                    onClicked: Entries.openDirectHire()
                }
            }
            PremiumTile {
                picture: "prompts/company"
                tone: Theme.lime
                title: Labels.change_headquarter
                buttons: KrzButton {
                    objectName: "change_headquarter"
                    text: shop.movePrice
                    onClicked: shop.askForChangeCompany()
                }
            }
            PremiumTile {
                picture: "rewards/sleep"
                tone: Theme.blue
                title: Labels.fast_sleep_driver
                buttons: GameButton {
                    objectName: "fast_sleep"
                    Layout.fillWidth: true
                    kind: "secondary"
                    icon: "info"
                    text: Labels.infos
                    onClicked: shop.askForFastSleep()
                }
            }
        }
    }
    InnerDialog {
        objectName: "exchangeMoneyPanel"
        open: shop.exchangeMoneyPanel
        firstFocus: amount
        title: Labels.exchange_money
        picture: "rewards/exchange"
        text: Labels.exchange_money_text
        onOpenChanged: {
            if (open) {
                amount.text = shop.exchangeMoneyInput;
                amount.selectAll();
            }
        }
        onDismissed: shop.closeExhangeMoneyPanel()

        RowLayout {
            spacing: Theme.margin

            Field {
                id: amount

                objectName: "exchangeMoneyInput"
                picture: "icons/gem"
                placeholder: Labels.diamonds
                maximumLength: 9
                inputMethodHints: Qt.ImhDigitsOnly
                onTextEdited: shop.exchangeMoneyInput = text
                onAccepted: shop.convertKRZtoMoney()
            }
            Chip {
                text: shop.exchangeRate
                tone: Theme.violet
            }
        }
        Title {
            objectName: "exchangeMoneyText"
            Layout.fillWidth: true
            text: shop.exchangeMoneyText
            color: Theme.green
            centered: true
            shrink: true
        }

        buttons: KrzButton {
            objectName: "exchange_money_button"
            text: Labels.exchange
            onClicked: shop.convertKRZtoMoney()
        }
    }
}
