import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

// One tank of the gas station, or the place that it will take at a higher level.
Card {
    id: root

    required property tankView entry

    signal toggled(bool on)

    objectName: (entry.built ? "tank" : "lockedTank") + entry.number
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    selected: entry.chosen
    color: entry.built ? Theme.white : Theme.mix(Theme.paper, Theme.sand, 0.4)

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.tight

        Figure {
            Layout.fillWidth: true
            text: Labels.fuel_tank + " " + root.entry.number
            color: root.entry.built ? Theme.ink : Theme.muted
            upper: true
            centered: true
            shrink: true
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                id: drawing

                // The size of one unit of the drawing, whose window is 52 by 144 at (44, 80).
                readonly property real unit: Math.min(parent.width / 160, parent.height / 300)

                anchors.centerIn: parent
                width: 160 * unit
                height: 300 * unit
                name: root.entry.built ? "fleet/tank" : "fleet/tank?grey=1"
                opacity: root.entry.built ? 1 : 0.3

                Rectangle {
                    x: 44 * drawing.unit
                    y: 224 * drawing.unit - height
                    width: 52 * drawing.unit
                    height: root.entry.built ? 144 * drawing.unit * root.entry.filled : 0
                    radius: 8 * drawing.unit
                    color: Theme.amber

                    Behavior on height  {
                        NumberAnimation {
                            duration: Theme.barDuration
                        }
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 190
            visible: root.entry.built
            spacing: 0

            Display {
                objectName: "percent"
                Layout.fillWidth: true
                text: root.entry.percent
                centered: true
                shrink: true
            }
            Caption {
                Layout.fillWidth: true
                text: Labels.fuel_left
                centered: true
                shrink: true
            }
            Strong {
                objectName: "left"
                Layout.fillWidth: true
                text: root.entry.left
                centered: true
                shrink: true
            }
            TickBox {
                objectName: "toggle" + root.entry.number
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.tight
                text: Labels.refill
                captioned: false
                checked: root.entry.chosen
                onToggled: on => root.toggled(on)
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 190
            visible: !root.entry.built

            Chip {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                icon: "lock"
                text: Labels.level + " " + root.entry.number
                tone: Theme.muted
                solid: true
            }
        }
    }
}
