import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// Something is occupied for a while: why, for how long, and the offer to skip the wait for KRZ.
Card {
    id: root

    property alias icon: tile.icon
    property alias title: heading.text
    property alias reason: explanation.text
    property alias countdown: clock.text
    // From 0 to 1; the bar is hidden while this is negative.
    property real progress: -1
    // The button is hidden while this is empty.
    property alias skipText: skip.text
    property alias skipName: skip.objectName
    property alias busy: skip.busy

    signal skipClicked

    Layout.fillWidth: true
    padding: 20

    GridLayout {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        // A narrow card puts the button below.
        columns: root.width < 640 ? 2 : 3
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap

        IconTile {
            id: tile

            icon: "hourglass_top"
            size: 72
            round: true
            color: Theme.slate
        }
        ColumnLayout {
            spacing: 2

            Strong {
                id: heading

                Layout.fillWidth: true
                visible: text !== ""
            }
            Title {
                id: clock

                objectName: "countdown"
                Layout.fillWidth: true
                shrink: true
            }
            Caption {
                id: explanation

                Layout.fillWidth: true
                visible: text !== ""
            }
            Bar {
                Layout.topMargin: 6
                visible: root.progress >= 0
                value: root.progress
                tone: Theme.amber
            }
        }
        GameButton {
            id: skip

            objectName: "skip"
            Layout.columnSpan: root.width < 640 ? 2 : 1
            Layout.fillWidth: root.width < 640
            Layout.preferredWidth: 236
            Layout.preferredHeight: root.width < 640 ? Theme.buttonHeight : 88
            visible: text !== ""
            kind: "premium"
            picture: "icons/gem"
            onClicked: root.skipClicked()
        }
    }
}
