pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

ColumnLayout {
    spacing: Theme.gap

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.margin
        Card {
            Layout.fillHeight: true
            ColumnLayout {
                anchors.fill: parent
                Display {
                    text: "Display 44"
                }
                Title {
                    text: "Title 32"
                }
                Figure {
                    text: "Figure 28"
                }
                Body {
                    text: "Body and button 24"
                }
                Caption {
                    text: "Caption 20"
                }
            }
        }
        Card {
            GridLayout {
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.tight
                GameButton {
                    Layout.preferredWidth: 198
                    text: "Primary"
                }
                GameButton {
                    Layout.preferredWidth: 198
                    text: "Secondary"
                    kind: "secondary"
                }
                GameButton {
                    Layout.fillWidth: true
                    text: "Danger"
                    kind: "danger"
                }
                GameButton {
                    Layout.preferredWidth: 198
                    text: "Premium"
                    kind: "premium"
                    picture: "icons/gem"
                }
                GameButton {
                    Layout.fillWidth: true
                    text: "Disabled"
                    enabled: false
                }
                RowLayout {
                    spacing: Theme.gap
                    IconButton {
                        Layout.fillWidth: true
                        text: "Sort"
                        icon: "sort"
                    }
                    IconButton {
                        Layout.fillWidth: true
                        text: "Close"
                        icon: "close"
                        kind: "danger"
                    }
                }
            }
        }
        Card {
            Layout.fillHeight: true
            ColumnLayout {
                anchors.fill: parent
                Field {
                    icon: "edit"
                    text: "Holt Haulage"
                    placeholder: "Company name"
                }
                RowLayout {
                    spacing: Theme.wide
                    Toggle {
                        text: "On"
                        checked: true
                        onToggled: on => checked = on
                    }
                    Toggle {
                        text: "Off"
                        onToggled: on => checked = on
                    }
                }
                RowLayout {
                    spacing: Theme.margin
                    GameSlider {
                        implicitWidth: 200
                        text: "Fuel"
                        value: 0.6
                    }
                    Strong {
                        text: "600 L"
                    }
                }
            }
        }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                anchors.fill: parent
                RouteBar {
                    value: 0.55
                }
                Bar {
                    value: 0.7
                    tone: Theme.amber
                }
                SegmentBar {
                    implicitHeight: 24
                    value: 7
                }
                RowLayout {
                    spacing: 10
                    Repeater {
                        model: [0.85, 0.45, 0.15]
                        Bar {
                            required property real modelData
                            implicitHeight: 16
                            value: modelData
                            tone: Theme.levelColor(value)
                        }
                    }
                }
                Stars {
                    value: 3.5
                    size: 46
                }
            }
        }
    }
    RowLayout {
        spacing: Theme.margin
        ColumnLayout {
            spacing: Theme.gap
            Toast {
                kind: "success"
                text: "Truck loaded"
            }
            Toast {
                kind: "info"
                text: "New season started"
            }
            Toast {
                kind: "error"
                text: "Not enough fuel"
            }
            Toast {
                kind: "error"
                maximumWidth: 328
                text: "A long <b>text</b> wraps, as typed"
            }
        }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            EmptyNotice {
                anchors.fill: parent
                picture: "base/warehouse"
                pictureSize: 160
                title: "No cargo yet"
                text: "Fetch a first load from a supplier."
                GameButton {
                    text: "Suppliers"
                }
            }
        }
        Card {
            Layout.fillHeight: true
            Spinner {
                anchors.centerIn: parent
                text: "Loading…"
            }
        }
        Item {
            Layout.preferredWidth: 460
            Layout.fillHeight: true
            DialogFrame {
                width: 460
                title: "Finish now?"
                text: "Skip the wait for 20 KRZ."
                closeText: "Close"
                buttons: [
                    GameButton {
                        text: "Cancel"
                        kind: "secondary"
                    },
                    GameButton {
                        text: "20 KRZ"
                        kind: "premium"
                        picture: "icons/gem"
                    }
                ]
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.margin
        GameButton {
            text: "Success"
            kind: "success"
            icon: "check"
        }
        GameButton {
            text: "Quiet"
            kind: "quiet"
        }
        GameButton {
            text: "Busy"
            busy: true
        }
        GameButton {
            Layout.preferredWidth: 200
            text: "Alle Fahrer auswechseln"
            icon: "swap_horiz"
        }
        GameButton {
            Layout.preferredWidth: 240
            text: "Höchstgeschwindigkeit"
            kind: "secondary"
        }
        IconButton {
            text: "Messages"
            icon: "mail"
            kind: "slate"
            badge: "12"
        }
        LinkButton {
            text: "Forgot password?"
        }
        Amount {
            kind: "gem"
            text: "320"
        }
        Amount {
            kind: "clock"
            text: "7"
        }
        Spacer {
        }
    }
}
