import QtQuick
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The trainer beside a speech bubble.
Item {
    id: root

    property alias text: words.text
    // The trainer has the stage, and the bubble a button.
    property bool large
    // The trainer stands on the right.
    property bool flipped

    signal nextClicked

    width: large ? 1280 : 720
    height: large ? 640 : 200

    Item {
        id: trainer

        x: root.flipped ? root.width - width : 0
        width: root.height * (root.large ? 0.8 : 0.9)
        height: root.height

        Picture {
            anchors.fill: parent
            visible: root.large
            name: "people/trainer"
        }
        Rectangle {
            anchors.fill: parent
            visible: !root.large
            radius: Theme.pictureRadius + 5
            color: Theme.ink

            TrainerPicture {
                anchors.fill: parent
                anchors.margins: 5
            }
        }
    }
    Rectangle {
        id: bubble

        x: root.flipped ? 0 : trainer.width + Theme.wide
        y: root.large ? 60 : 0
        width: root.width - trainer.width - Theme.wide
        height: root.large ? 380 : root.height
        radius: Theme.windowRadius
        color: Theme.paper
        border.width: 5
        border.color: Theme.ink

        // The tail: its paper covers the bubble's border, and its own border lies behind the bubble.
        Rectangle {
            anchors.centerIn: tail
            z: -1
            width: 42
            height: 42
            rotation: 45
            antialiasing: true
            color: Theme.ink
        }
        Rectangle {
            id: tail

            x: (root.flipped ? bubble.width - 5 : 5) - width / 2
            y: bubble.height * 0.4
            width: 32
            height: 32
            rotation: 45
            antialiasing: true
            color: Theme.paper
        }
        Figure {
            id: words

            objectName: "speech"
            anchors.fill: parent
            anchors.margins: root.large ? 40 : Theme.wide
            anchors.bottomMargin: root.large ? next.height + 40 : Theme.wide
            size: root.large ? 36 : Theme.figureSize
            verticalAlignment: Text.AlignVCenter
            fit: true
            lineHeight: 1.1
        }
        GameButton {
            id: next

            objectName: "next"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.wide
            width: 260
            visible: root.large
            text: Labels.next
            onClicked: root.nextClicked()
        }
    }
}
