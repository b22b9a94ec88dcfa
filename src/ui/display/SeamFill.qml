import QtQuick

// Lies under a rounded rectangle, in its colour. Scaled down, such a rectangle can leave a hairline where its corners
// meet its straight edges; these two bands fill it from below and stay inside the rounded outline.
Item {
    id: root

    required property Rectangle target
    property color color: target.color
    // A shade short of opaque: the software renderer keeps the region that each opaque item hides, and the many
    // bands of a screen's buttons made that region, and every frame, slow. A hairline cannot show the difference.
    readonly property color fill: Qt.rgba(color.r, color.g, color.b, Math.min(color.a, 254 / 255))
    readonly property real inset: Math.max(0, target.radius - 2)

    x: target.x
    y: target.y
    width: target.width
    height: target.height
    visible: target.visible

    Rectangle {
        x: root.inset
        width: root.width - 2 * root.inset
        height: root.height
        color: root.fill
    }
    Rectangle {
        y: root.inset
        width: root.width
        height: root.height - 2 * root.inset
        color: root.fill
    }
}
