import QtQuick

// Lies under a rounded rectangle, in its colour. Scaled down, such a rectangle can leave a hairline where its corners
// meet its straight edges; these two bands fill it from below and stay inside the rounded outline.
Item {
    id: root

    required property Rectangle target
    property color color: target.color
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
        color: root.color
    }
    Rectangle {
        y: root.inset
        width: root.width
        height: root.height - 2 * root.inset
        color: root.color
    }
}
