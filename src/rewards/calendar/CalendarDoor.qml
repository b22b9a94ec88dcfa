import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

// One day: a painted door that swings aside once its gift is claimed.
Tappable {
    id: root

    required property calendarDay entry
    // 0 shut, 1 wide open.
    property real swing: entry.opened ? 1 : 0

    objectName: "day" + entry.name
    text: Labels.day + " " + entry.name
    radius: Theme.pictureRadius

    Behavior on swing  {
        enabled: Theme.animated

        NumberAnimation {
            duration: 600
            easing.type: Easing.InOutCubic
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.swing > 0
        radius: root.radius
        color: Theme.slate

        Picture {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.rightMargin: Theme.tight
            size: 104
            name: "rewards/doors/opened"
        }
    }
    Picture {
        objectName: root.entry.opened ? "" : "cover"
        y: root.pressed ? 3 : 0
        width: root.width
        height: root.height
        crop: true
        radius: root.radius
        name: root.entry.cover
        transform: Scale {
            xScale: 1 - 0.88 * root.swing
        }
    }
    Column {
        x: 14 + 18 * root.swing
        y: 10

        Display {
            text: root.entry.name
            color: root.entry.opened ? Theme.mist : Theme.white
        }
        Icon {
            visible: root.entry.opened
            name: "check_circle"
            size: 34
            color: Theme.lime
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -5
        visible: root.entry.current
        radius: root.radius + 5
        color: "transparent"
        border.color: Theme.amber
        border.width: 8
    }
}
