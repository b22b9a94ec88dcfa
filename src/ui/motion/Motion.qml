import QtQuick
import Dunvarel.Ui

// The base of the endless motions: it ticks once a frame, but only while it can be seen.
Item {
    id: root

    property bool running: true

    signal advanced(real seconds)

    implicitWidth: children.length > 0 ? children[0].width : 0
    implicitHeight: children.length > 0 ? children[0].height : 0

    FrameAnimation {
        running: root.running && root.visible && Theme.animated
        onTriggered: root.advanced(frameTime)
    }
}
