import QtQuick
import Dunvarel.Ui

// A gentle throb that asks for a tap: bind a scale to its value.
Motion {
    property real phase: 0
    readonly property real value: running ? 1 + 0.08 * Math.sin(phase) : 1

    onAdvanced: seconds => phase = (phase + 6 * seconds) % (2 * Math.PI)
}
