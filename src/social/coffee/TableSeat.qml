import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

// A chair with its visitor, and their coffees on the table before it. It stands where the chair's middle is.
Item {
    id: root

    required property eachSeat entry
    // The step that leads away from the table: one of them is 1 or -1, the other 0.
    property int outX
    property int outY
    property real unit: 1
    property real drawnBack: entry.open ? 44 * unit : 0
    readonly property bool seated: entry.used && !entry.paid

    objectName: "eachSeat"

    Behavior on drawnBack  {
        Glide {
        }
    }

    component Glide: NumberAnimation {
        duration: 1.5 * Theme.barDuration
        easing.type: Easing.OutCubic
    }

    Item {
        x: root.outX * root.drawnBack
        y: root.outY * root.drawnBack

        Picture {
            anchors.centerIn: parent
            size: 124 * root.unit
            opacity: root.entry.locked ? 0.6 : 1
            name: root.entry.locked ? "coffee/chair?grey=1" : "coffee/chair"
            rotation: root.outY === 0 ? 90 * root.outX : 90 + 90 * root.outY
        }
        Icon {
            anchors.centerIn: parent
            visible: root.entry.locked && !root.seated
            name: "lock"
            size: 44
        }
        Avatar {
            objectName: "avatar"
            anchors.centerIn: parent
            visible: root.seated
            size: 92 * root.unit
            code: root.entry.avatar
        }
        Chip {
            objectName: "name"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: (root.outY < 0 ? -1 : 1) * (62 * root.unit + 14)
            width: Math.min(implicitWidth, 164 * root.unit)
            visible: root.seated || root.entry.locked
            text: root.seated ? root.entry.name : Labels.level + " " + root.entry.level_need
            tone: root.seated ? Theme.ink : Theme.muted
            solid: true
        }
    }
    Chip {
        objectName: "coins"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -root.outX * 116 * root.unit
        anchors.verticalCenterOffset: -root.outY * 94 * root.unit
        visible: opacity > 0
        opacity: root.seated ? 1 : 0
        scale: root.entry.paid ? 3.3 : 1
        picture: "icons/coffee"
        text: "+" + root.entry.coins
        tone: Theme.amber
        solid: true

        Behavior on opacity  {
            Glide {
            }
        }
        Behavior on scale  {
            Glide {
            }
        }
    }
}
