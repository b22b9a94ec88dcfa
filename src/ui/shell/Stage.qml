import QtQuick
import Dunvarel.Ui

// The canvas: at least 1600x900 units, scaled uniformly to fill its parent, and longer on one side where that is.
Item {
    id: root

    // The software renderer joins a rounded rectangle from corners and fills, which it rounds to pixels in different
    // ways once they are scaled, leaving hairline seams. Drawn at full size and shrunk as one picture, it has none.
    readonly property bool shrunkAsPicture: GraphicsInfo.api === GraphicsInfo.Software && scale < 1

    width: parent.width / scale
    height: parent.height / scale
    scale: Math.max(0.1, Math.min(parent.width / 1600, parent.height / 900))
    transformOrigin: Item.TopLeft
    layer.enabled: shrunkAsPicture
    layer.smooth: true

    Binding {
        target: Theme
        property: "pixelScale"
        value: (root.shrunkAsPicture ? 1 : root.scale) * root.Screen.devicePixelRatio
    }
}
