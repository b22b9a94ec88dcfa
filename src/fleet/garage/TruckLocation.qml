import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

// The city in which a truck stands, or how far it has come on its leg.
Item {
    id: root

    required property whereabouts where
    property bool home

    implicitHeight: where.onRoute ? 104 : 72

    RowLayout {
        objectName: "cityGo"
        anchors.fill: parent
        visible: !root.where.onRoute
        spacing: Theme.margin

        IconTile {
            objectName: root.home ? "hometownGo" : ""
            size: 68
            round: true
            icon: root.home ? "home" : "location_city"
            color: Theme.blue
        }
        Strong {
            objectName: "currentCity"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.where.currentCity
            fit: true
        }
        Chip {
            objectName: "unloadGo"
            visible: root.where.unload
            icon: "flag"
            text: Labels.unload
            tone: Theme.green
            upper: true
        }
    }
    Item {
        objectName: "routeGo"
        anchors.fill: parent
        visible: root.where.onRoute

        Strong {
            id: from

            objectName: "fromCity"
            width: parent.width / 3
            height: 58
            size: 22
            text: root.where.fromCity
            fit: true
        }
        Picture {
            size: from.height
            name: root.where.cityCompanyFrom
        }
        Strong {
            objectName: "remaining_distance"
            x: from.width
            width: from.width
            height: from.height
            text: root.where.remaining_distance
            color: Theme.blue
            centered: true
            shrink: true
        }
        Strong {
            objectName: "toCity"
            anchors.right: parent.right
            width: from.width
            height: from.height
            size: 22
            text: root.where.toCity
            horizontalAlignment: Text.AlignRight
            fit: true
        }
        Picture {
            anchors.right: parent.right
            size: from.height
            name: root.where.cityCompanyTo
        }
        RouteBar {
            anchors.bottom: parent.bottom
            width: parent.width
            value: root.where.progress
        }
    }
}
