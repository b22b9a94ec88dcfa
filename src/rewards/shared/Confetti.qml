pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Ui

// Paper that bursts from the middle and falls, each time this comes into sight.
Item {
    id: root

    // How far the burst has come, 0 to 1.
    property real age: 0.3

    NumberAnimation {
        target: root
        property: "age"
        running: root.visible && Theme.animated
        from: 0
        to: 1
        duration: 2500
    }

    Repeater {
        model: 80

        Rectangle {
            required property int index
            readonly property real direction: index * 2.4
            readonly property real reach: 250 + 550 * Math.random()
            readonly property real distance: reach * (1 - Math.pow(1 - root.age, 5))

            x: root.width / 2 + distance * Math.cos(direction)
            y: root.height / 2 + 0.7 * distance * Math.sin(direction) + 420 * root.age * root.age
            width: 20
            height: index % 3 === 0 ? 20 : 11
            radius: index % 3 === 0 ? 10 : 2
            rotation: index * 47 + root.age * (index % 2 ? 900 : -700)
            opacity: Math.min(1, 5 * (1 - root.age))
            color: [Theme.amber, Theme.red, Theme.aqua, Theme.lime, Theme.white, Theme.violet, "#F28FB1"][index % 7]
        }
    }
}
