pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Ui
import Dunvarel.Rewards

// The wheel on its stand: disc, lights, pointer and the plaque that names the segment under it.
Item {
    id: root

    required property FortuneWheel wheel

    width: 760
    height: 860

    Picture {
        anchors.fill: parent
        name: "rewards/wheel/rim"
    }
    Item {
        x: 380
        y: 380

        Picture {
            objectName: "wheelToRotate"
            anchors.centerIn: parent
            size: 640
            name: "rewards/wheel/disc"
            rotation: -root.wheel.angle

            Repeater {
                model: root.wheel.prizes

                Item {
                    id: part

                    required property wheelPart entry
                    required property int index

                    x: 320
                    y: 320
                    rotation: 30 * index

                    Picture {
                        x: -width / 2
                        y: -300
                        size: 80
                        name: part.entry.picture
                    }
                    Strong {
                        x: -width / 2
                        y: -144 - height / 2
                        width: 144
                        height: 40
                        rotation: -90
                        text: part.entry.valueText
                        // The disc's even segments are the dark ones.
                        color: part.index % 2 === 0 ? Theme.white : Theme.ink
                        horizontalAlignment: Text.AlignRight
                        shrink: true
                    }
                }
            }
        }
        Repeater {
            model: root.wheel.lightCount

            Picture {
                id: bulb

                required property int index
                readonly property real angle: root.wheel.lightAngle(index) * Math.PI / 180

                x: 345 * Math.sin(angle) - width / 2
                y: -345 * Math.cos(angle) - height / 2
                size: 44
                name: "rewards/wheel/light_off"

                Picture {
                    anchors.fill: parent
                    visible: (root.wheel.lights >> bulb.index) & 1
                    name: "rewards/wheel/light_on"
                }
            }
        }
        Picture {
            anchors.centerIn: parent
            size: 120
            name: "rewards/wheel/hub"
        }
        Picture {
            x: -width / 2
            y: -400
            width: 80
            height: 112
            name: "rewards/wheel/pointer"
            transform: Rotation {
                id: flick

                origin.x: 40
                origin.y: 33
            }
        }
        Rectangle {
            x: -width / 2
            y: 306
            width: 440
            height: 92
            radius: Theme.windowRadius
            color: Theme.ink
            border.color: Theme.amber
            border.width: 6

            Display {
                objectName: "selectedText"
                anchors.fill: parent
                anchors.margins: Theme.margin
                text: root.wheel.selected.valueText
                color: Theme.white
                centered: true
                shrink: true
            }
        }
    }
    NumberAnimation {
        id: swing

        target: flick
        property: "angle"
        from: 24
        to: 0
        duration: Theme.windowDuration
        easing.type: Easing.OutBack
    }
    Connections {
        function onPinHit() {
            swing.restart();
        }

        target: root.wheel
    }
}
