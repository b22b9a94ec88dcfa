import QtQuick
import Dunvarel.Ui

// Marks the control that has the keyboard. Two colours, so that it shows on paper and on navy.
Rectangle {
    color: "transparent"
    border.color: Theme.aqua
    border.width: 5

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.color: Theme.ink
        border.width: 2
    }
}
