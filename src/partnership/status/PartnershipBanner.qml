import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui

// A partnership's emblem and level. Children go between the two.
Card {
    id: root

    property string emblem
    property string level
    property real progress
    default property alias lines: column.data

    padding: 6
    content: ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        EmblemScene {
            Layout.fillWidth: true
            Layout.fillHeight: true
            picture: root.emblem
        }
        ColumnLayout {
            id: column

            Layout.fillHeight: false
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.margins: Theme.margin
            Layout.topMargin: 0
            spacing: Theme.margin

            Figure {
                objectName: "level"
                text: Labels.level + ": " + root.level
            }
            Bar {
                objectName: "levelBar"
                value: root.progress
                tone: Theme.amber
            }
        }
    }
}
