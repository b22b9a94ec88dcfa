import QtQuick
import Dunvarel.Ui

// A picture in the limelight.
Rectangle {
    id: root

    property alias picture: drawing.name
    property color tone: Theme.amber
    property bool turning: false
    property real pictureSize: Math.min(width, height) * 0.84

    radius: Theme.pictureRadius
    color: Theme.mix(Theme.white, tone, 0.36)
    clip: true

    UiRotation {
        anchors.centerIn: parent
        speed: 14
        running: root.turning
        opacity: 0.45

        Picture {
            name: "rewards/rays"
            size: Math.round(Math.hypot(root.width, root.height))
            detail: 0.5
        }
    }
    Picture {
        id: drawing

        anchors.centerIn: parent
        size: Math.round(root.pictureSize)
    }
}
