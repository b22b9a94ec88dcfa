import QtQuick
import Dunvarel.Ui

// A picture on a stage, as large as the room allows.
Item {
    id: root

    property alias picture: front.name
    property alias backdrop: back.name
    property real share: 0.82

    Picture {
        id: back

        anchors.fill: parent
        name: "backdrops/stage"
        crop: true
        radius: Theme.pictureRadius
    }
    Picture {
        id: front

        anchors.centerIn: parent
        size: Math.max(1, Math.round(Math.min(root.width, root.height) * root.share))
    }
}
