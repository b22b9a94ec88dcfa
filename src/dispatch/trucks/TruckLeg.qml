import QtQuick
import Dunvarel.Ui
import Dunvarel.Dispatch

// The leg that a truck drives: both ends, what is left of it, and the road.
Item {
    id: root

    required property truckView entry
    readonly property real endWidth: (width - distance.width) / 2 - Theme.tight

    objectName: "routeGo"
    implicitHeight: 92

    Strong {
        objectName: "fromCity"
        width: root.endWidth + distance.width / 2
        height: 28
        visible: root.entry.cityCompanyFrom === ""
        text: root.entry.city
        shrink: true
    }
    Strong {
        objectName: "toCity"
        x: root.width - width
        width: root.endWidth + distance.width / 2
        height: 28
        visible: root.entry.cityCompanyTo === ""
        text: root.entry.toCity
        shrink: true
        horizontalAlignment: Text.AlignRight
    }
    Caption {
        y: 26
        width: root.endWidth
        height: 26
        visible: root.entry.cityCompanyFrom === ""
        text: root.entry.country
        shrink: true
    }
    Caption {
        x: root.width - width
        y: 26
        width: root.endWidth
        height: 26
        visible: root.entry.cityCompanyTo === ""
        text: root.entry.toCountry
        shrink: true
        horizontalAlignment: Text.AlignRight
    }
    Picture {
        objectName: "cityCompany"
        x: root.entry.cityCompanyFrom === "" ? root.width - width : 0
        size: 50
        visible: name !== ""
        name: root.entry.cityCompanyFrom || root.entry.cityCompanyTo
    }
    Caption {
        id: distance

        objectName: "distance"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 27
        text: root.entry.distance
        color: Theme.ink
        weight: Font.Bold
    }
    RouteBar {
        y: root.height - height
        width: root.width
        value: root.entry.progress
    }
}
