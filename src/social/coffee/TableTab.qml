pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

// The table seen from above, what waits on it, and the friends.
Item {
    CoffeeShopTable {
        id: cafe
    }
    ListStatus {
        loading: cafe.loading
    }
    RowLayout {
        anchors.fill: parent
        visible: !cafe.loading
        spacing: Theme.gap

        Item {
            id: room

            readonly property real unit: Math.min(width / 980, height / 540, 1.3)
            // For each seat in the order in which they fill: its place around the table, and which way is out.
            readonly property var places: [[0, -158, 0, -1], [-170, 150, 0, 1], [170, 150, 0, 1], [-342, -4, -1, 0], [340, -4, 1, 0], [0, 150, 0, 1], [-170, -158, 0, -1], [170, -158, 0, -1]]

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.bottomMargin: friends.handleHeight + Theme.gap

            Picture {
                anchors.fill: parent
                name: "coffee/floor"
                crop: true
                radius: Theme.cardRadius
            }
            Repeater {
                model: 4

                Picture {
                    required property int index

                    x: index % 2 === 0 ? Theme.gap : room.width - width - Theme.gap
                    y: index < 2 ? Theme.gap : room.height - height - Theme.gap
                    size: 130 * room.unit
                    name: "coffee/plant"
                }
            }
            Picture {
                anchors.centerIn: parent
                width: 580 * room.unit
                height: 220 * room.unit
                name: "coffee/table"
            }
            Repeater {
                model: cafe.seats

                TableSeat {
                    required property int index

                    x: room.width / 2 + room.places[index][0] * unit
                    y: room.height / 2 + room.places[index][1] * unit
                    outX: room.places[index][2]
                    outY: room.places[index][3]
                    unit: room.unit
                }
            }
        }
        CoffeeBalance {
            Layout.preferredWidth: 400
            Layout.fillHeight: true
            coffees: cafe.allCoffees

            Divider {
            }
            InfoRow {
                objectName: "currentCoffees"
                picture: "icons/coffee"
                caption: Labels.more.coffees_waiting
                value: cafe.currentCoffees
            }
            GameButton {
                objectName: "collect"
                Layout.fillWidth: true
                text: Labels.collect
                muted: cafe.currentCoffees === 0
                busy: cafe.collecting
                onClicked: cafe.collectCoffees()
            }
            InfoRow {
                objectName: "currentCoffeesVideo"
                picture: "icons/coffee"
                caption: Labels.more.coffees_with_video
                value: cafe.currentCoffeesVideo
                tone: Theme.green
            }
            GameButton {
                objectName: "collectVideo"
                Layout.fillWidth: true
                kind: "secondary"
                icon: "ondemand_video"
                text: Labels.collect
                muted: cafe.currentCoffees === 0
                onClicked: cafe.watchVideo()
            }
        }
    }
    FriendsStrip {
        id: friends

        anchors.bottom: parent.bottom
        width: room.width
        visible: !cafe.loading
        table: cafe
    }
}
