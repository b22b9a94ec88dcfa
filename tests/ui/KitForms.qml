import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

RowLayout {
    spacing: Theme.margin

    Card {
        Layout.preferredWidth: 540
        Layout.fillHeight: true
        Scroller {
            anchors.fill: parent
            Field {
                icon: "person"
                placeholder: "Username"
            }
            Field {
                icon: "lock"
                text: "secret"
                password: true
                placeholder: "Password"
                error: "The password is too short."
            }
            TextBox {
                implicitHeight: 120
                placeholder: "Write a message"
            }
            RowLayout {
                spacing: Theme.wide
                TickBox {
                    text: "Remember me"
                    checked: true
                    onToggled: on => checked = on
                }
                TickBox {
                    text: "Female"
                    round: true
                    onToggled: on => checked = on
                }
            }
            InfoRow {
                icon: "speed"
                caption: "Odometer"
                value: "182,400 km"
                divider: true
            }
            InfoRow {
                icon: "local_gas_station"
                caption: "Durchschnittlicher Kraftstoffverbrauch"
                value: "31.5 L / 100 km"
            }
            BusyCard {
                color: Theme.paper
                countdown: "01:24:36"
                reason: "Busy in Graz, Austria"
                skipText: "Hurry up"
            }
        }
    }
    ColumnLayout {
        spacing: Theme.gap
        Card {
            Layout.fillWidth: true
            padding: Theme.wide
            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.margin
                RowLayout {
                    spacing: Theme.wide
                    Title {
                        text: "Next: level 4"
                    }
                    Chip {
                        icon: "arrow_upward"
                        text: "Room for 4 more trucks"
                        tone: Theme.green
                    }
                }
                ClockPointsRow {
                    points: 12
                    needed: 20
                    caption: "Clock points"
                    figure: "12 / 20"
                    percent: "60 %"
                    oneText: "+1"
                    severalText: "+7"
                    shopText: "Buy"
                }
            }
        }
        Card {
            Layout.fillWidth: true
            padding: Theme.wide
            RowLayout {
                anchors.fill: parent
                spacing: Theme.margin
                StatTile {
                    icon: "garage"
                    tone: Theme.slate
                    value: "12"
                    caption: "Level limit"
                }
                StatTile {
                    icon: "local_shipping"
                    tone: Theme.orange
                    value: "7"
                    caption: "Long-haul trucks"
                }
                StatTile {
                    icon: "location_city"
                    value: "2"
                    caption: "City trucks"
                }
                StatTile {
                    picture: "icons/coin"
                    value: "248.6 K"
                    caption: "Ausgaben für Gehälter insgesamt"
                }
            }
        }
        BusyCard {
            title: "Under construction"
            countdown: "01:24:36"
            progress: 0.4
            skipText: "Finish now"
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Rectangle {
                width: parent.width
                height: 84
                radius: Theme.cardRadius
                color: Theme.ink
                Tabs {
                    anchors.bottom: parent.bottom
                    x: Theme.wide
                    width: parent.width - 2 * x
                    current: 2
                    tabs: Array.from(["Partnerschaft", "Mitglieder", "Laufende Auktionen", "Eigene Verträge", "Meilensteine", "Joker"], (text, i) => ({
                                    "number": i + 11,
                                    "text": text,
                                    "icon": "home"
                                }))
                }
            }
        }
    }
}
