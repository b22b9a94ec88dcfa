import QtQuick
import Dunvarel.Ui

// The canvas: at least 1600x900 units, scaled uniformly to fill its parent, and longer on one side where that is.
Item {
    id: root

    width: parent.width / scale
    height: parent.height / scale
    scale: Math.max(0.1, Math.min(parent.width / 1600, parent.height / 900))
    transformOrigin: Item.TopLeft

    Binding {
        target: Theme
        property: "pixelScale"
        value: root.scale * root.Screen.devicePixelRatio
    }
    Binding {
        target: Theme
        property: "pictureScale"
        // Through the device scale, so that a picture asks for the very size it would from its own screen.
        value: Theme.pixelScale / root.Screen.devicePixelRatio
    }
}
