import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

// One of the partnership's own contracts.
Card {
    id: root

    required property eachAuction entry

    objectName: "eachAuction"
    height: Theme.rowHeight
    padding: 6

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: Theme.gap
        spacing: Theme.wide

        EmblemScene {
            Layout.fillHeight: true
            Layout.preferredWidth: 190
            backdrop: "backdrops/dock"
            picture: root.entry.sizePicture
            share: 1
        }
        ContractCargo {
            Layout.fillHeight: false
            Layout.preferredWidth: 1
            contract: root.entry
        }
        ColumnLayout {
            Layout.fillHeight: false
            Layout.preferredWidth: 1
            spacing: Theme.tight

            ContractRoute {
                contract: root.entry
            }
            Caption {
                objectName: "duration_time"
                Layout.fillWidth: true
                text: Labels.remaining_time + ": " + root.entry.duration_time
                shrink: true
            }
        }
        ContractStakes {
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.preferredWidth: 320
            contract: root.entry
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.preferredWidth: 230
            spacing: Theme.tight

            StateMark {
                objectName: root.entry.won ? "won" : root.entry.lost ? "lost" : "in_progress"
                Layout.fillWidth: true
                visible: text !== ""
                icon: root.entry.won ? "emoji_events" : root.entry.lost ? "cancel" : "local_shipping"
                tone: root.entry.won ? Theme.green : root.entry.lost ? Theme.red : Theme.blue
                text: root.entry.won ? Labels.won.toUpperCase() : root.entry.lost ? Labels.lost.toUpperCase() : root.entry.in_progress_text
            }
            Bar {
                visible: root.entry.in_progress_text !== ""
                value: root.entry.shareLeft
                tone: Theme.blue
            }
        }
    }
}
