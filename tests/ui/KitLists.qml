pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

ColumnLayout {
    spacing: Theme.gap

    RowLayout {
        Layout.fillHeight: false
        Choice {
            options: ["All", "Needs repair", "Busy"]
            icons: ["apps", "build", "hourglass_top"]
            onPicked: index => current = index
        }
        Spacer {
        }
        Pager {
            text: "2 / 7"
            previousText: "Back"
            nextText: "Forward"
        }
    }
    RowsView {
        model: 6
        delegate: Card {
            id: row
            required property int index
            width: ListView.view.width
            height: Theme.rowHeight
            padding: 6
            RowLayout {
                anchors.fill: parent
                anchors.rightMargin: 14
                spacing: Theme.margin
                Picture {
                    Layout.preferredWidth: 408
                    Layout.fillHeight: true
                    name: "backdrops/road"
                    crop: true
                    radius: Theme.pictureRadius
                }
                ColumnLayout {
                    spacing: Theme.tight
                    Strong {
                        text: "Glassware"
                    }
                    Amount {
                        text: "4,860 EUR"
                        color: Theme.green
                    }
                    RowLayout {
                        Chip {
                            icon: "local_gas_station"
                            text: "38 L"
                            tone: Theme.red
                        }
                        Chip {
                            icon: "build"
                            text: "12d"
                        }
                    }
                }
                Divider {
                    vertical: true
                    Layout.margins: 10
                }
                ColumnLayout {
                    spacing: Theme.tight
                    InfoRow {
                        caption: "Lyon"
                        value: "168.40 km left"
                    }
                    RouteBar {
                        value: row.index / 5
                    }
                    Chip {
                        text: "Normal driving"
                        upper: true
                        tone: Theme.green
                    }
                }
                GameButton {
                    text: "Load"
                    icon: "upload"
                    stacked: true
                }
                GameButton {
                    text: "Route"
                    icon: "alt_route"
                    stacked: true
                    kind: "secondary"
                }
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.wide
        PickStrip {
            id: strip
            property int chosen: 1
            implicitHeight: 170
            model: 6
            delegate: CardButton {
                id: face
                required property int index
                width: 156
                height: strip.tileHeight
                padding: 10
                text: "Driver"
                selected: index === strip.chosen
                onClicked: strip.chosen = index
                Picture {
                    anchors.fill: parent
                    name: "avatars/f" + face.index
                }
            }
        }
        TilesView {
            id: tiles
            columns: 4
            tileHeight: 76
            model: 12
            delegate: Card {
                width: tiles.tileWidth
                height: tiles.tileHeight
                Stars {
                    anchors.centerIn: parent
                    value: 4
                }
            }
        }
    }
}
