import QtQuick
import Dunvarel.Startup
import Dunvarel.Ui

// The first thing on the screen: the logo, large, which then flies to its place as the curtain behind it fades.
Item {
    id: root

    // Where the logo ends up.
    required property rect home
    property real progress: timing.moveLogo ? 1 : 0

    objectName: "logo"
    anchors.fill: parent
    visible: timing.bg

    Behavior on progress  {
        NumberAnimation {
            duration: Theme.animated ? 1200 : 0
            easing.type: Easing.OutQuart
        }
    }

    FirstLogoAnimation {
        id: timing
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.ink
        opacity: 1 - root.progress

        InputShield {
            visible: !timing.moveLogo
        }
    }
    // Scaled rather than resized, so that it is not drawn anew for every frame.
    Picture {
        x: (root.width - width) / 2 * (1 - root.progress) + root.home.x * root.progress
        y: (root.height - height) / 2 * (1 - root.progress) + root.home.y * root.progress
        visible: root.progress < 1
        name: "icons/logo"
        size: 560
        scale: 1 + (root.home.width / size - 1) * root.progress
        transformOrigin: Item.TopLeft
    }
}
