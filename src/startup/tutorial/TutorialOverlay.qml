import QtQuick
import Dunvarel.Startup
import Dunvarel.Ui

// Dims everything but the control that the step asks for, points at that, and lets the trainer speak.
Item {
    id: root

    readonly property bool pointing: guide.view.spot.width > 0
    readonly property bool talking: guide.view.talking
    // The arrow comes from below where there is room: what a button is about mostly stands above it.
    readonly property bool fromBelow: hole.y + hole.height + arrow.height + 50 < height
    // The control and the arrow, as far as it bounces.
    readonly property rect pointer: !visible || !pointing ? Qt.rect(0, 0, 0, 0) : fromBelow ? Qt.rect(hole.x, hole.y, hole.width, hole.height + arrow.height + 22) : Qt.rect(hole.x, hole.y - arrow.height - 22, hole.width, hole.height + arrow.height + 22)

    component Shade: Rectangle {
        color: Qt.alpha(Theme.ink, 0.55)
    }

    objectName: "tutorial"
    visible: guide.view.showing

    TutorialGuide {
        id: guide

        anchors.fill: parent
    }
    InputShield {
        containmentMask: guide
        onClicked: guide.click()
    }
    Item {
        id: hole

        objectName: "spot"
        visible: root.pointing
        x: Math.round(guide.view.spot.x) - (root.pointing ? 6 : 0)
        y: Math.round(guide.view.spot.y) - (root.pointing ? 6 : 0)
        width: root.pointing ? Math.round(guide.view.spot.width) + 12 : 0
        height: root.pointing ? Math.round(guide.view.spot.height) + 12 : 0
    }
    Item {
        anchors.fill: parent
        visible: guide.view.dimmed

        Shade {
            width: root.width
            height: hole.y
        }
        Shade {
            y: hole.y + hole.height
            width: root.width
            height: root.height - y
        }
        Shade {
            y: hole.y
            width: hole.x
            height: hole.height
        }
        Shade {
            x: hole.x + hole.width
            y: hole.y
            width: root.width - x
            height: hole.height
        }
    }
    Rectangle {
        anchors.fill: hole
        anchors.margins: -6
        visible: root.pointing
        radius: 20
        color: "transparent"
        border.width: 8
        border.color: guide.view.dimmed ? Theme.white : Theme.orange
    }
    TrainerSpeech {
        // It keeps to the side away from the control, and goes to the top where that is not enough.
        readonly property bool inTheWay: root.pointing && hole.y + hole.height + arrow.height > root.height - height && hole.x < x + width && hole.x + hole.width > x

        x: root.talking ? (root.width - width) / 2 : flipped ? root.width - width - Theme.margin : Theme.margin
        y: inTheWay ? Theme.headerHeight + Theme.margin : root.height - height - (large ? 0 : Theme.margin)
        visible: text !== ""
        large: root.talking
        flipped: root.pointing && hole.x + hole.width / 2 < root.width * 0.49
        text: guide.view.dialog
        onNextClicked: guide.click()
    }
    Item {
        id: arrow

        property real bounce

        anchors.horizontalCenter: hole.horizontalCenter
        y: root.fromBelow ? hole.y + hole.height + bounce : hole.y - height - bounce
        width: 120
        height: 104
        visible: root.pointing

        Icon {
            anchors.centerIn: parent
            rotation: root.fromBelow ? -90 : 90
            name: "forward"
            size: 140
            color: Theme.ink
        }
        Icon {
            anchors.centerIn: parent
            rotation: root.fromBelow ? -90 : 90
            name: "forward"
            size: 112
            color: Theme.amber
        }

        SequentialAnimation on bounce  {
            running: arrow.visible && Theme.animated
            loops: Animation.Infinite

            NumberAnimation {
                to: 22
                duration: 420
                easing.type: Easing.OutQuad
            }
            NumberAnimation {
                to: 0
                duration: 420
                easing.type: Easing.InQuad
            }
        }
    }
}
