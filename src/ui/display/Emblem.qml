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

    // Most stand for an icon, so the picture is made only for those that show one.
    Loader {
        active: root.picture !== ""
        onLoaded: {
            const drawing = item as Picture;
            drawing.name = Qt.binding(() => root.picture);
            drawing.size = Qt.binding(() => root.size);
        }

        sourceComponent: Picture {
        }
    }
}
