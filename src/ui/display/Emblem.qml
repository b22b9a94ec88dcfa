import QtQuick
import Dunvarel.Ui

// The picture, or else the icon, that stands beside a text. With neither it hides.
Icon {
    id: root

    property string icon
    property string picture
    readonly property bool present: icon !== "" || picture !== ""

    implicitWidth: present ? size : 0
    implicitHeight: present ? size : 0
    visible: present
    name: picture === "" ? icon : ""

    // Most stand for an icon, so the picture is made only for those that show one. In Qt 6.4 a Loader cannot make a
    // bound component, so the picture reaches the emblem through the document's ids.
    Loader {
        active: root.picture !== ""

        sourceComponent: Picture {
            // qmllint disable unqualified
            name: root.picture
            size: root.size
            // qmllint enable unqualified
        }
    }
}
