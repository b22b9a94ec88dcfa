import QtQuick
import Dunvarel.Ui

// The picture, or else the icon, that stands beside a text. With neither it hides.
Icon {
    id: root

    property string icon
    property alias picture: drawing.name
    readonly property bool present: icon !== "" || picture !== ""

    implicitWidth: present ? size : 0
    implicitHeight: present ? size : 0
    visible: present
    name: picture === "" ? icon : ""

    Picture {
        id: drawing

        size: root.size
    }
}
