import QtQuick
import Dunvarel.Ui

// The name beside a map marker.
Rectangle {
    property alias text: caption.text
    property bool prominent: false
    // Beside a small disc it is only the name, without its plate.
    property bool small: false

    width: caption.implicitWidth + 16
    height: 28
    radius: 14
    color: prominent ? Theme.ink : small ? "transparent" : Theme.white

    Caption {
        id: caption

        anchors.centerIn: parent
        weight: Font.Bold
        color: parent.prominent ? Theme.white : parent.small ? Theme.slate : Theme.ink
    }
}
