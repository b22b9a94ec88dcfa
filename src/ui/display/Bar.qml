import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// Progress from 0 to 1.
Rectangle {
    id: root

    property real value: 0
    property color tone: Theme.lime
    property bool eased: true
    // The value as drawn, which trails the real one while easing.
    property real shown: Theme.fraction(value)

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 20
    radius: height / 2
    color: Theme.sand

    Behavior on shown  {
        enabled: Theme.animated && root.eased && root.visible

        NumberAnimation {
            duration: Theme.barDuration
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        width: Math.max(height, root.width * root.shown)
        height: root.height
        visible: root.shown > 0
        radius: root.radius
        color: root.tone

        Rectangle {
            x: 6
            y: 3
            width: parent.width - 2 * x
            height: Math.round(root.height / 4)
            visible: root.height >= 14
            radius: height / 2
            color: Theme.glint
        }
    }
}
