import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

MapPanel {
    id: root

    objectName: "routeMap"
    icon: "alt_route"
    title: Labels.more.choose_destination
    map.markers: screen.markers
    map.selected: screen.selectedCity
    map.line: screen.line
    onMarkerClicked: id => screen.chooseDestination(id)
    Component.onCompleted: map.centreOn(screen.origin, 6)

    WorldMap {
        id: screen
    }
    Card {
        objectName: "selectInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.wide
        width: 1240
        height: 132
        visible: screen.selectedCity !== 0
        padding: 20
        lip: 0

        InputShield {
            anchors.margins: -20
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -20
            radius: Theme.cardRadius
            color: Theme.paper
            border.color: Theme.ink
            border.width: 4
        }
        RowLayout {
            anchors.fill: parent
            spacing: Theme.margin

            IconTile {
                size: 64
                round: true
                icon: "local_shipping"
                color: Theme.blue
            }
            Strong {
                objectName: "fromCity"
                Layout.preferredWidth: 230
                Layout.fillHeight: true
                text: screen.fromCity
                fit: true
            }
            ColumnLayout {
                spacing: 0

                Figure {
                    objectName: "distance"
                    Layout.fillWidth: true
                    text: screen.distance
                    centered: true
                }
                RouteBar {
                    Layout.preferredWidth: 200
                }
            }
            IconTile {
                size: 64
                round: true
                icon: "flag"
                color: Theme.green
            }
            Strong {
                objectName: "toCity"
                Layout.preferredWidth: 230
                Layout.fillHeight: true
                text: screen.toCity
                fit: true
            }
            GameButton {
                objectName: "startRoute"
                Layout.preferredWidth: 236
                Layout.preferredHeight: 88
                icon: "alt_route"
                text: Labels.send
                onClicked: screen.startRoute()
            }
        }
    }
}
