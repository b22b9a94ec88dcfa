import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A line of a fact sheet: icon and caption on the left, the value on the right.
Item {
    id: root

    property alias icon: label.icon
    property alias picture: label.picture
    property alias iconColor: label.iconColor
    property alias caption: label.text
    property alias value: figure.text
    property alias tone: figure.color
    property int size: Theme.bodySize
    property bool divider: false

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth + Theme.margin + Math.ceil(figure.implicitWidth)
    implicitHeight: size + 20

    IconText {
        id: label

        // When both do not fit, both give way by the same share.
        width: Math.min(implicitWidth, (root.width - Theme.margin) * implicitWidth / Math.max(1, root.implicitWidth - Theme.margin))
        height: root.height
        size: root.size
        spacing: Theme.gap
        color: Theme.muted
        iconColor: Theme.blue
    }
    Strong {
        id: figure

        x: label.width + Theme.margin
        width: root.width - x
        height: root.height
        size: root.size
        shrink: true
        horizontalAlignment: Text.AlignRight
    }
    Rectangle {
        y: root.height - 1
        width: root.width
        height: 2
        visible: root.divider
        color: Theme.line
    }
}
