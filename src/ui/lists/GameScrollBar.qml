import QtQuick
import QtQuick.Templates as T
import Dunvarel.Ui

// A slim bar over the edge of a view, shown only when there is something to scroll to.
T.ScrollBar {
    id: root

    implicitWidth: 14
    implicitHeight: 14
    padding: 3
    minimumSize: 0.08
    visible: size > 0 && size < 0.999
    hoverEnabled: true

    contentItem: Rectangle {
        radius: 4
        color: Theme.slate
        opacity: root.pressed || root.hovered ? 0.9 : 0.45
    }
}
