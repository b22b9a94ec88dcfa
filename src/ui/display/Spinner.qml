pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Ui

// The truck in its turning ring, shown wherever the game waits.
Item {
    id: root

    property int size: 116
    property color tone: Theme.blue
    property alias iconColor: truck.color
    property alias text: label.text
    property int step

    implicitWidth: size
    implicitHeight: size + (text === "" ? 0 : Theme.margin + label.implicitHeight)
    Accessible.role: Accessible.Indicator
    Accessible.name: text

    NumberAnimation on step  {
        from: 0
        to: 10
        duration: 900
        loops: Animation.Infinite
        running: Theme.animated && root.visible
    }

    Icon {
        id: truck

        x: (root.width - width) / 2
        y: (root.height - root.implicitHeight + root.size - height) / 2
        name: "local_shipping"
        size: root.size * 0.36

        Repeater {
            model: 10

            Rectangle {
                required property int index
                readonly property real angle: index * Math.PI / 5

                x: (truck.width - width) / 2 + Math.sin(angle) * root.size * 0.405
                y: (truck.height - height) / 2 - Math.cos(angle) * root.size * 0.405
                width: root.size * 0.105
                height: root.size * 0.19
                radius: width / 2
                rotation: index * 36
                antialiasing: true
                color: root.tone
                opacity: 0.15 + 0.85 * ((index - root.step + 10) % 10) / 9
            }
        }
    }
    Caption {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        y: truck.y + (truck.height + root.size) / 2 + Theme.margin
    }
}
