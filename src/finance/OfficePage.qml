import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A tab with a large picture on the left. Children stack on the right, once they have loaded.
RowLayout {
    id: root

    property alias title: heading.text
    property alias picture: drawing.name
    property bool loading: false
    default property alias content: column.data

    anchors.fill: parent
    spacing: Theme.margin

    children: [
        Card {
            Layout.preferredWidth: 520
            Layout.fillHeight: true
            padding: 6

            Picture {
                anchors.fill: parent
                name: "backdrops/stage"
                crop: true
                radius: Theme.pictureRadius
            }
            Picture {
                id: drawing

                anchors.centerIn: parent
                anchors.verticalCenterOffset: 50
                size: 480
            }
            Display {
                id: heading

                x: 22
                y: Theme.margin
                width: 460
                shrink: true
            }
        },
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                id: column

                anchors.fill: parent
                visible: !root.loading
                spacing: Theme.margin
            }
            Spinner {
                objectName: "spinner"
                anchors.centerIn: parent
                visible: root.loading
            }
        }
    ]
}
