import QtQuick
import Dunvarel.Ui

// Spins its children.
Motion {
    // Degrees per second.
    property int speed: 720
    property bool reverse: false

    onAdvanced: seconds => rotation = (rotation + (reverse ? -speed : speed) * seconds) % 360
}
