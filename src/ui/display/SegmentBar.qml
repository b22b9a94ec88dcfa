pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A count out of a total, one block each. Totals too large for the width share the blocks.
Item {
    id: root

    property int value: 0
    property int total: 10
    property color tone: Theme.aqua
    property color color: Theme.sand
    property int spacing: 4
    readonly property int segments: Math.max(1, Math.min(total, 40, Math.floor(width / (3 * spacing + 1))))
    readonly property int filled: total > 0 && value > 0 ? Math.max(1, Math.floor(Math.min(value, total) * segments / total)) : 0

    Layout.fillWidth: true
    implicitWidth: 340
    implicitHeight: 32

    Repeater {
        model: root.segments

        Rectangle {
            required property int index
            readonly property real pitch: (root.width + root.spacing) / root.segments

            x: Math.round(index * pitch)
            width: Math.round((index + 1) * pitch) - x - root.spacing
            height: root.height
            radius: Math.min(5, height / 4, width / 4)
            color: index < root.filled ? root.tone : root.color
        }
    }
}
