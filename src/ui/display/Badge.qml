import QtQuick
import Dunvarel.Ui

// The red counter on a button's corner. It hides while there is nothing to count.
Rectangle {
    id: root

    property alias text: label.text

    implicitWidth: Math.max(implicitHeight, Math.ceil(label.implicitWidth) + 18)
    implicitHeight: 34
    visible: text !== "" && text !== "0"
    radius: height / 2
    color: Theme.red
    border.color: Theme.white
    border.width: 2

    Strong {
        id: label

        anchors.centerIn: parent
        size: Theme.captionSize
        color: Theme.textOn(root.color)
    }
}
