import QtQuick
import Dunvarel.Ui

// The box behind anything that takes input.
Rectangle {
    property bool active: false
    property bool faulty: false

    radius: 14
    color: enabled ? Theme.paper : Theme.sand
    border.color: faulty ? Theme.red : active ? Theme.blue : Qt.darker(Theme.sand, 1.12)
    border.width: faulty || active ? 3 : 2
}
