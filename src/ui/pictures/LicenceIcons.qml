import QtQuick
import Dunvarel.Ui

// The licences that a driver holds or a cargo needs.
Row {
    id: root

    property bool fragile: false
    property bool danger: false
    property bool oversized: false
    property real size: 32

    spacing: 4

    Picture {
        visible: root.fragile
        size: root.size
        name: "icons/fragile"
    }
    Picture {
        visible: root.danger
        size: root.size
        name: "icons/danger"
    }
    Picture {
        visible: root.oversized
        size: root.size
        name: "icons/oversized"
    }
}
