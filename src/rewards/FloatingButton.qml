import QtQuick
import Dunvarel.Ui

// A round picture above a caption.
Tappable {
    id: root

    property alias picture: drawing.name
    property alias caption: label.text
    // There is something to collect.
    property bool calling: false

    width: 132
    height: 134

    // A few beats only, so that an idle game draws no frames.
    SequentialAnimation {
        running: root.calling && Theme.animated
        loops: 6
        alwaysRunToEnd: true

        NumberAnimation {
            target: drawing
            property: "scale"
            to: 1.18
            duration: 400
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            target: drawing
            property: "scale"
            to: 1
            duration: 400
            easing.type: Easing.InOutSine
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.pressed ? 4 : 0
        width: 112
        height: width
        radius: width / 2
        color: root.hovered ? Theme.white : Theme.sky
        border.color: Theme.ink
        border.width: 6

        Picture {
            id: drawing

            anchors.centerIn: parent
            size: 88
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 40
        radius: height / 2
        color: root.calling ? Theme.amber : Theme.ink
        border.color: Theme.ink
        border.width: 3

        Strong {
            id: label

            objectName: "caption"
            anchors.fill: parent
            size: Theme.captionSize
            color: Theme.textOn(parent.color)
            centered: true
            shrink: true
        }
    }
}
