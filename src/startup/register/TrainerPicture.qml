import QtQuick
import Dunvarel.Ui

// The trainer, who greets new players.
Picture {
    id: root

    name: "backdrops/stage"
    crop: true
    radius: Theme.pictureRadius

    Picture {
        anchors.bottom: parent.bottom
        width: root.width
        height: Math.min(root.height - Theme.gap, root.width * 1.15)
        name: "people/trainer"
    }
}
