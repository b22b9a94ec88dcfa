import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Buildings

// The building in its landscape, above the steps of its levels.
Card {
    id: root

    required property buildingLook look

    padding: 6

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Item {
            id: scene

            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                anchors.fill: parent
                name: "backdrops/stage"
                crop: true
                radius: Theme.pictureRadius
            }
            Repeater {
                model: ["backdrops/decor", root.look.level > 0 ? root.look.picture : "base/empty_plot"]

                Picture {
                    required property string modelData

                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 24
                    width: Math.round(Math.min(parent.width, parent.height * 1.1))
                    height: Math.round(width * 390 / 460)
                    name: modelData
                }
            }
            Display {
                objectName: "buildingName"
                x: 22
                y: Theme.margin
                width: scene.width - 2 * x
                text: root.look.name
                shrink: true
            }
        }
        LevelSteps {
            Layout.margins: 22
            Layout.topMargin: 0
            look: root.look
        }
    }
}
