import QtQuick
import Dunvarel.Ui

// One of TruckButtons: wide when it is alone, else half as wide with its icon on top.
GameButton {
    // Null for a moment, as the row that holds it is made or taken down.
    required property Item box
    readonly property real room: box ? box.width : 0

    width: stacked ? (room - Theme.gap) / 2 : room
    height: Math.min(box ? box.height : 0, stacked ? 104 : 88)
}
