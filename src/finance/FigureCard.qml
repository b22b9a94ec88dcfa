import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// One large figure under its caption.
Card {
    id: root

    property alias picture: drawing.name
    property alias caption: label.text
    property alias upper: label.upper
    property alias text: figure.text
    // A smaller word behind the figure.
    property alias unit: suffix.text

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 180
    padding: Theme.wide

    RowLayout {
        anchors.fill: parent
        spacing: Theme.wide

        Picture {
            id: drawing

            size: 124
        }
        GridLayout {
            columns: 2
            rowSpacing: 0
            columnSpacing: Theme.margin
            Layout.fillHeight: false

            Figure {
                id: label

                Layout.columnSpan: 2
                Layout.fillWidth: true
                color: Theme.muted
                shrink: true
            }
            Display {
                id: figure

                size: 68
            }
            Title {
                id: suffix

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: Theme.tight
                color: Theme.muted
            }
        }
    }
}
