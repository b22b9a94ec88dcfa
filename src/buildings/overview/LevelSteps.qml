pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Buildings

// One disc for each level: green when built, blue while its points are being collected.
ColumnLayout {
    id: root

    required property buildingLook look

    Layout.fillHeight: false
    spacing: Theme.gap

    Figure {
        objectName: "level"
        text: root.look.levelText
        upper: true
    }
    Item {
        id: track

        readonly property real disc: Math.floor(Math.min(68, 0.86 * width / Math.max(1, root.look.levels)))
        readonly property real stride: (width - disc) / Math.max(1, root.look.levels - 1)

        Layout.fillWidth: true
        implicitHeight: 68

        Repeater {
            model: root.look.levels

            Rectangle {
                id: step

                required property int index
                readonly property bool built: index < root.look.level
                readonly property bool collecting: index === root.look.level && root.look.collecting

                objectName: "levelImg"
                x: Math.round(index * track.stride)
                y: Math.round((track.height - height) / 2)
                z: -index
                width: track.disc
                height: track.disc
                radius: width / 2
                color: built ? Theme.green : collecting ? Theme.blue : Theme.sand

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    x: step.width - track.stride - 4
                    width: 8 - x
                    height: 10
                    visible: step.index > 0
                    color: step.color
                }
                Icon {
                    anchors.centerIn: parent
                    visible: step.built
                    name: "check"
                    size: Math.round(step.width * 0.6)
                    color: Theme.white
                }
                Strong {
                    anchors.centerIn: parent
                    visible: !step.built
                    text: step.index + 1
                    size: step.width < 56 ? Theme.captionSize : Theme.figureSize
                    color: step.collecting ? Theme.white : Theme.muted
                }
            }
        }
    }
}
