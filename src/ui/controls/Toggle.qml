import QtQuick
import Dunvarel.Ui

// An on/off switch.
CheckControl {
    id: root

    markWidth: 88
    radius: 24

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.markWidth
        height: 48
        radius: 24
        color: root.checked ? Theme.green : Theme.sand

        Rectangle {
            x: root.checked ? 45 : 5
            y: 5
            width: 38
            height: 38
            radius: 19
            color: root.checked ? Theme.white : Theme.muted

            Behavior on x  {
                enabled: Theme.animated

                NumberAnimation {
                    duration: Theme.pressDuration
                }
            }
        }
    }
}
