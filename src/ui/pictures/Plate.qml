import QtQuick
import Dunvarel.Ui

// A number plate. A long text shrinks to fit.
Rectangle {
    id: root

    property alias text: lettering.text

    implicitWidth: 160
    implicitHeight: 34
    radius: height / 5
    color: Theme.white
    border.color: Theme.ink
    border.width: 2

    Rectangle {
        id: band

        x: root.border.width
        y: x
        width: root.height / 2
        height: root.height - 2 * y
        radius: root.radius - x
        color: Theme.blue
    }
    Strong {
        id: lettering

        anchors.fill: parent
        anchors.leftMargin: band.width + 6
        anchors.rightMargin: 6
        size: Math.round(root.height * 0.6)
        centered: true
        shrink: true
    }
}
