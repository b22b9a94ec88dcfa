import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

ColumnLayout {
    id: root

    required property GarageTrucks garage

    component Channel: ColumnLayout {
        id: channel

        property alias name: slider.objectName
        property alias text: slider.text
        property alias tone: slider.tone
        property alias value: slider.value

        signal moved(real to)

        spacing: 0

        Strong {
            Layout.fillWidth: true
            text: slider.text
        }
        GameSlider {
            id: slider

            onMoved: channel.moved(value)
        }
    }

    objectName: "details_painting"
    spacing: Theme.gap

    PageHeading {
        text: Labels.paint
        backName: "closePainting"
        onBackClicked: root.garage.closePainting()

        Spacer {
        }
        Chip {
            objectName: "paintWithKRZ"
            visible: root.garage.paintWithKRZ
            picture: "icons/gem"
            text: Labels.paint_warning
            tone: Theme.violet
        }
    }
    RowLayout {
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 6

            TruckPicture {
                objectName: "preview"
                anchors.fill: parent
                model: root.garage.details.truck.model
                paint: root.garage.previewPainting
                backdrop: "dock"
            }
        }
        Card {
            Layout.preferredWidth: 520
            Layout.fillHeight: true
            padding: Theme.wide

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.tight

                Channel {
                    name: "alphaSlider"
                    text: Labels.transparence
                    tone: Theme.slate
                    value: root.garage.alphaSlider
                    onMoved: to => root.garage.alphaSlider = to
                }
                Channel {
                    name: "redSlider"
                    text: Labels.red
                    tone: Theme.red
                    value: root.garage.redSlider
                    onMoved: to => root.garage.redSlider = to
                }
                Channel {
                    name: "greenSlider"
                    text: Labels.green
                    tone: Theme.green
                    value: root.garage.greenSlider
                    onMoved: to => root.garage.greenSlider = to
                }
                Channel {
                    name: "blueSlider"
                    text: Labels.blue
                    tone: Theme.blue
                    value: root.garage.blueSlider
                    onMoved: to => root.garage.blueSlider = to
                }
                GameButton {
                    objectName: "updatePaint"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 88
                    kind: root.garage.paintWithKRZ ? "premium" : "primary"
                    picture: root.garage.paintWithKRZ ? "icons/gem" : ""
                    text: Labels.paint
                    onClicked: root.garage.updatePaint()
                }
            }
        }
    }
}
