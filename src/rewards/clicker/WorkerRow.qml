pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

// A worker: its picture, which starts a job, the job's track, and what can be bought for it.
Card {
    id: root

    required property EachClicker worker
    property bool doubled: false
    readonly property workerView view: worker.view

    padding: 6

    Tappable {
        id: portrait

        objectName: "run"
        width: Math.round(Math.min(250, 1.5 * height))
        height: parent.height
        text: root.view.name
        interactive: root.view.idle
        onClicked: root.worker.run()

        Picture {
            anchors.fill: parent
            crop: true
            radius: Theme.pictureRadius
            name: root.view.picture
            scale: portrait.pressed ? 0.96 : 1
        }
        Pulse {
            id: pulse

            running: root.view.idle
        }
        IconTile {
            x: parent.width - width - 4
            y: 4
            visible: root.view.idle || root.view.automated || !root.view.active
            size: 38
            round: true
            scale: pulse.value
            icon: root.view.idle ? "touch_app" : root.view.automated ? "headset_mic" : "lock"
            color: root.view.idle ? Theme.amber : root.view.automated ? Theme.green : Theme.slate
        }
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: portrait.width + 10
        spacing: 6

        Strong {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !track.visible
            text: root.view.dispatcher ? Labels.clicker_dispatcher_text : root.view.name
            color: root.view.dispatcher ? Theme.green : Theme.ink
            centered: true
            shrink: true
        }
        JobTrack {
            id: track

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.view.active && !root.view.dispatcher
            worker: root.worker
            tone: root.doubled ? Theme.amber : Theme.lime
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: Math.round(portrait.height / 2)
            spacing: 10

            Column {
                Layout.preferredWidth: 100
                visible: track.visible
                spacing: 4

                Strong {
                    objectName: "currentLevel"
                    width: 100
                    text: root.view.currentLevel
                    centered: true
                    shrink: true
                }
                Bar {
                    width: 100
                    height: 10
                    value: root.view.levelProgress
                    tone: Theme.blue
                }
            }
            GameButton {
                objectName: "buy"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !root.view.dispatcher
                muted: !root.view.affordable
                upper: false
                icon: root.view.active ? "upgrade" : "person_add"
                text: root.view.price
                onClicked: root.worker.buy()
            }
            Repeater {
                model: root.view.dispatcher ? 1 : 0

                GameButton {
                    objectName: "buyAuto"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    muted: !root.view.autoAffordable
                    kind: "success"
                    upper: false
                    icon: "headset_mic"
                    text: root.view.autoPriceText
                    onClicked: root.worker.buyAuto()
                }
            }
        }
    }
}
