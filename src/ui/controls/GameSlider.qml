import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dunvarel.Ui

// A value between from and to. moved() reports what the player does, not what a binding does.
T.Slider {
    id: root

    // The accessible name.
    property string text
    property alias tone: track.tone

    Layout.fillWidth: true
    implicitWidth: 260
    implicitHeight: Theme.fieldHeight
    snapMode: T.Slider.SnapAlways
    opacity: enabled ? 1 : 0.5
    Accessible.name: text

    Item {
        anchors.fill: parent
        z: -1

        Bar {
            id: track

            anchors.verticalCenter: parent.verticalCenter
            width: root.width
            height: 16
            value: (24 + root.visualPosition * (root.width - 48)) / root.width
            tone: Theme.blue
            eased: false
        }
    }
    handle: Rectangle {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: 48
        height: 48
        radius: 24
        color: Theme.amber
        border.color: Theme.ink
        border.width: 3

        FocusRing {
            anchors.fill: parent
            anchors.margins: -6
            visible: root.visualFocus
            radius: 30
        }
    }
}
