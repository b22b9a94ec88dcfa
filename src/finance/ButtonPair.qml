import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A card with a note and two buttons, which a spinner replaces while the server is asked.
Card {
    id: root

    property alias note: note.text
    property bool busy: false
    property alias minor: minor
    property alias major: major

    Layout.fillWidth: true
    padding: Theme.wide

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        RowLayout {
            spacing: Theme.margin

            IconTile {
                icon: "info"
                color: Theme.blue
                round: true
            }
            Body {
                id: note

                Layout.fillWidth: true
                color: Theme.muted
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchSize

            GameButton {
                id: minor

                width: (parent.width - Theme.margin) / 2
                height: parent.height
                visible: !root.busy
                kind: "secondary"
            }
            GameButton {
                id: major

                anchors.right: parent.right
                width: minor.width
                height: parent.height
                visible: !root.busy
                icon: "payments"
            }
            Spinner {
                objectName: "spinner_buttons"
                anchors.centerIn: parent
                size: 72
                visible: root.busy
            }
        }
    }
}
