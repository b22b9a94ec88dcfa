import QtQuick
import Dunvarel.Ui

// A driver or mechanic, or the empty seat when there is no name.
Item {
    id: root

    property string name
    property real size: 76
    // From 0 to 1. Below 0 there is no bar.
    property real energy: -1
    readonly property bool gauged: energy >= 0

    implicitWidth: size
    implicitHeight: size + (gauged ? bar.height + bar.anchors.topMargin : 0)

    Picture {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        size: root.size
        name: root.name === "" ? "staff/empty_seat" : root.name
    }
    Bar {
        id: bar

        anchors.top: face.bottom
        anchors.topMargin: 4
        anchors.left: face.left
        width: root.size
        height: 11
        visible: root.gauged && root.name !== ""
        value: root.energy
        tone: Theme.levelColor(root.energy)
    }
}
