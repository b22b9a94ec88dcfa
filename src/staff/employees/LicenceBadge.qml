import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A licence: faint until it is held.
Well {
    id: root

    property bool held
    property alias icon: tile.icon
    property alias tone: tile.color
    property alias text: label.text

    Layout.fillWidth: true
    implicitWidth: 1

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        IconTile {
            id: tile

            size: 60
            iconColor: Theme.white
            opacity: root.held ? 1 : 60 / 255
        }
        Strong {
            id: label

            Layout.fillWidth: true
            color: root.held ? Theme.ink : Theme.muted
            shrink: true
        }
        Icon {
            name: root.held ? "check_circle" : "lock"
            color: root.held ? Theme.green : Theme.muted
        }
    }
}
