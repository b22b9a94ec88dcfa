import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A strip under its heading, or a warning in its place when there is nothing to pick.
ColumnLayout {
    id: root

    property alias title: heading.text
    property alias icon: heading.icon
    property alias model: strip.model
    property alias delegate: strip.delegate
    property alias warningName: warning.objectName
    property alias warningPicture: picture.name
    property alias warningTitle: headline.text
    property alias warningText: advice.text

    Layout.preferredHeight: 260
    spacing: 4

    IconText {
        id: heading

        size: Theme.figureSize
        weight: Font.ExtraBold
        iconColor: Theme.blue
    }
    PickStrip {
        id: strip

        Layout.fillHeight: true
        visible: !warning.visible
        spacing: 0
    }
    Card {
        id: warning

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 200
        visible: root.model.count === 0

        RowLayout {
            anchors.fill: parent
            spacing: Theme.wide

            Picture {
                id: picture

                size: 160
            }
            ColumnLayout {
                Layout.fillHeight: false

                Figure {
                    id: headline

                    Layout.fillWidth: true
                }
                Body {
                    id: advice

                    Layout.fillWidth: true
                    visible: text !== ""
                    color: Theme.muted
                }
            }
        }
    }
}
