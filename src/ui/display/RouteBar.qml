pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A road with a truck on it: green behind the truck, asphalt ahead.
Item {
    id: root

    property alias value: driven.value
    property alias tone: driven.tone
    property alias icon: marker.icon

    Layout.fillWidth: true
    implicitWidth: 340
    implicitHeight: 40

    Bar {
        id: driven

        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: 18
        color: Theme.road
    }
    Repeater {
        model: Math.max(0, Math.floor((root.width - 16) / 26))

        Rectangle {
            required property int index

            anchors.verticalCenter: root.verticalCenter
            x: root.width - 30 - index * 26
            width: 14
            height: 3
            visible: x > marker.x
            color: "#FFE08A"
        }
    }
    IconTile {
        id: marker

        anchors.verticalCenter: parent.verticalCenter
        x: (root.width - width) * driven.shown
        width: 48
        size: 40
        radius: 13
        icon: "local_shipping"
        color: Theme.amber
        border.color: Theme.ink
        border.width: 3
    }
}
