pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Rewards

// How far a worker's job has come, under what it earns and the time that is left.
Rectangle {
    id: root

    required property EachClicker worker
    property color tone
    readonly property workerView view: worker.view

    radius: Theme.pictureRadius
    color: view.speedArrow ? tone : Theme.line
    clip: true

    Rectangle {
        objectName: "tapArrow"
        width: Math.max(2 * radius, root.width * root.worker.moveArrow)
        height: root.height
        visible: root.view.tapArrow
        radius: root.radius
        color: root.tone

        Icon {
            anchors.right: parent.right
            anchors.rightMargin: -10
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 56
            color: Theme.glint
        }
    }
    SpeedArrow {
        objectName: "speedArrow"
        x: -500
        anchors.verticalCenter: parent.verticalCenter
        visible: root.view.speedArrow
        speed: 400

        // One run of glyphs rather than an item for each.
        Text {
            height: 50
            verticalAlignment: Text.AlignVCenter
            text: root.view.speedArrow ? "chevron_right".repeat(36) : ""
            textFormat: Text.PlainText
            font.family: Theme.iconFamily
            font.pixelSize: 50
            font.hintingPreference: Font.PreferNoHinting
            color: Theme.glint
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap

        Strong {
            objectName: "currentEarning"
            Layout.fillWidth: true
            text: root.view.currentEarning
            shrink: true
        }
        Body {
            objectName: "timer"
            text: root.view.timer
        }
    }
}
