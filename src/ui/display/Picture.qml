import QtQuick
import Dunvarel.Ui

// A drawing from assets/art, rendered at the size it has on the screen.
Item {
    id: root

    property string name
    property real size: 48
    // Fills the whole box and cuts off what does not fit.
    property bool crop: false
    property real radius: 0
    // Below 1, a large, soft drawing is made at that share of its size and stretched: a quarter of the memory at 0.5.
    property real detail: 1
    property alias mirror: image.mirror

    implicitWidth: size
    implicitHeight: size

    Image {
        id: image

        // Qt applies the device pixel ratio to a provider's request by itself. One value for both sides, so that a box
        // that changes both asks for one picture rather than two.
        readonly property real density: root.detail * Theme.pictureScale
        readonly property var pixels: Qt.size(Math.max(2, Math.ceil(root.width * density)), Math.max(2, Math.ceil(root.height * density)))

        anchors.fill: parent
        // Drawn on the picture thread, so that a screen shows at once and its pictures follow.
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize: pixels
        source: {
            if (root.name === "" || root.width <= 0 || root.height <= 0)
                return "";
            if (!root.crop && root.radius <= 0)
                return "image://art/" + root.name;
            const crop = root.crop ? "crop=1" : "";
            const corner = root.radius > 0 ? "radius=" + (root.radius / root.width).toFixed(4) : "";
            return "image://art/" + root.name + (root.name.includes("?") ? "&" : "?") + crop + (crop !== "" && corner !== "" ? "&" : "") + corner;
        }
    }
}
