import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// One of the three steps in which the trainer leads a new player to an account.
FormPopup {
    id: root

    required property int step
    property alias dialog: speech.text
    property alias questions: column.data
    property alias nextName: next.objectName
    property alias nextText: next.text
    property alias cancelName: cancel.objectName
    property alias cancelText: cancel.text

    title: Labels.more.welcome_title
    frameWidth: 1000
    buttons: [
        GameButton {
            id: cancel

            objectName: "cancelEasy"
            kind: "secondary"
            text: Labels.cancel
            onClicked: root.close()
        },
        GameButton {
            id: next

            objectName: "nextEasy"
            text: Labels.next
            onClicked: root.sendEnter()
        }
    ]

    RowLayout {
        spacing: Theme.wide

        TrainerPicture {
            Layout.fillHeight: true
            Layout.minimumHeight: 340
            Layout.preferredWidth: 300
        }
        ColumnLayout {
            id: column

            spacing: Theme.gap

            SegmentBar {
                Layout.preferredHeight: 12
                value: root.step
                total: 3
                spacing: Theme.tight
                tone: Theme.amber
            }
            Card {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 120

                Figure {
                    id: speech

                    objectName: "dialog"
                    anchors.fill: parent
                    anchors.leftMargin: Theme.tight
                    fit: true
                    lineHeight: 1.15
                }
            }
        }
    }
}
