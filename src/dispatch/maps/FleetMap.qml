pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

MapPanel {
    id: root

    objectName: "fleetMap"
    icon: "map"
    title: Labels.trucks_in_route
    map.lineColor: Theme.green
    map.lineWidth: 2
    Component.onCompleted: {
        map.centreOn(screen.home, 6);
        map.markers = screen.markers();
    }

    DispatcherMap {
        id: screen

        onLegChosen: (from, to, centre, zoom) => {
            root.map.line = [from, to];
            root.map.centreOn(centre, zoom);
            root.map.markers = screen.markers();
        }
    }
    Rectangle {
        x: Theme.margin
        y: Theme.headerHeight + Theme.margin
        width: 470
        height: Math.min(root.height - y - Theme.margin, screen.rows.count > 0 ? screen.rows.count * 204 + 20 : 360)
        radius: Theme.windowRadius
        color: Theme.paper
        border.color: Theme.ink
        border.width: 4

        InputShield {
        }
        RowsView {
            objectName: "trucks"
            anchors.fill: parent
            anchors.margins: 14
            model: screen.rows
            emptyPicture: "empty/trucks"
            emptyTitle: Labels.no_long_trucks_with_driver_in_route

            delegate: CardButton {
                id: row

                required property truckView entry

                objectName: "eachOwnMapDispatcher"
                width: ListView.view.width
                height: 196
                padding: Theme.gap
                text: entry.plate
                selected: entry.id === screen.selectedTruck
                onClicked: screen.click(entry.id)

                Portrait {
                    id: driver

                    size: 56
                    name: row.entry.driver1
                }
                Bar {
                    objectName: "driver1Fatigue"
                    y: 59
                    width: driver.size
                    height: 10
                    value: row.entry.driver1Fatigue
                    tone: Theme.levelColor(1 - value)
                }
                TruckPicture {
                    x: 64
                    width: 220
                    height: 68
                    model: row.entry.model
                    paint: row.entry.paint
                    trailerType: row.entry.trailerType
                }
                Caption {
                    objectName: "cargo"
                    x: 292
                    width: parent.width - x
                    height: 68
                    text: row.entry.cargo || Labels.more.truck_empty
                    color: row.entry.cargo ? Theme.ink : Theme.muted
                    weight: Font.Bold
                    fit: true
                    horizontalAlignment: Text.AlignRight
                }
                TruckLeg {
                    y: 76
                    width: parent.width
                    entry: row.entry
                }
            }
        }
    }
}
