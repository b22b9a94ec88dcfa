import QtQuick
import Dunvarel.Ui

// A short message of kind "success", "info" or "error".
Item {
    id: root

    property string kind: "info"
    property alias text: label.text
    property alias textName: label.objectName
    property real maximumWidth: 960

    implicitWidth: Math.max(328, Math.min(maximumWidth, label.x + Math.ceil(label.implicitWidth) + 32))
    implicitHeight: Math.max(64, label.height + 28)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Rectangle {
        y: 4
        width: root.width
        height: root.height
        radius: pill.radius
        color: Theme.shadow
    }
    Rectangle {
        id: pill

        anchors.fill: parent
        radius: 32
        color: root.kind === "success" ? Theme.green : root.kind === "info" ? Theme.blue : Theme.red
        border.color: Theme.white
        border.width: 3
    }
    IconTile {
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        size: 40
        round: true
        color: Theme.white
        iconColor: pill.color
        icon: root.kind === "success" ? "check" : root.kind === "info" ? "campaign" : "priority_high"
    }
    GameText {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        x: 66
        width: root.width - x - 32
        color: Theme.white
    }
}
