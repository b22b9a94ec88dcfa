import QtQuick
import Dunvarel.Ui

// A box to tick; round, it is one choice among several.
CheckControl {
    id: root

    property bool round: false

    markWidth: 48
    radius: round ? 24 : 12

    IconTile {
        anchors.verticalCenter: parent.verticalCenter
        size: root.markWidth
        round: root.round
        icon: root.checked ? "check" : ""
        color: root.checked ? Theme.green : Theme.white
        border.color: Theme.muted
        border.width: root.checked ? 0 : 3
    }
}
