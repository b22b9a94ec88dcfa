import QtQuick
import Dunvarel.Startup
import Dunvarel.Ui

// One of the player's balances: its picture, what it holds, a button for more, and the last change below it.
Rectangle {
    id: root

    property alias picture: drawing.name
    // The accessible name of the button; without one there is no button.
    property alias plusText: plus.text
    property alias plusName: plus.objectName
    property alias tooltipName: tooltip.objectName
    property changeView change
    default property alias content: body.data

    signal plusClicked

    implicitHeight: 52
    radius: height / 2
    color: Theme.night

    Picture {
        id: drawing

        anchors.verticalCenter: parent.verticalCenter
        x: -4
        size: 56
    }
    Item {
        id: body

        x: 60
        width: (plus.visible ? plus.x - Theme.gap : root.width - Theme.margin) - x
        height: root.height
    }
    Tappable {
        id: plus

        anchors.verticalCenter: parent.verticalCenter
        x: root.width - width - 6
        width: 40
        height: 40
        visible: text !== ""
        radius: 20
        onClicked: root.plusClicked()

        IconTile {
            y: plus.pressed ? 2 : 0
            size: 40
            round: true
            icon: "add"
            color: plus.hovered ? Qt.lighter(Theme.lime, 1.12) : Theme.lime
        }
    }
    Rectangle {
        id: tooltip

        readonly property string text: root.change.text

        x: 40
        y: root.height + 10 * opacity
        width: figure.implicitWidth + 2 * Theme.margin
        height: 44
        visible: opacity > 0
        opacity: root.change.open ? 1 : 0
        radius: height / 2
        color: root.change.gain ? Theme.green : Theme.red
        border.color: Theme.white
        border.width: 3

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.windowDuration
            }
        }

        Strong {
            id: figure

            anchors.centerIn: parent
            text: tooltip.text
            color: Theme.white
        }
    }
}
