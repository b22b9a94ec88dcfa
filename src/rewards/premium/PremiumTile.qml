import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Rewards

// One thing that KRZ buys.
Card {
    id: root

    property alias picture: stage.picture
    property alias tone: stage.tone
    property alias title: heading.text
    property alias upper: heading.upper
    // How long it is still active, if it is.
    property alias daysLeft: active.text
    property alias buttons: buttonRow.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 1
    padding: 10

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        PrizeStage {
            id: stage

            Layout.fillWidth: true
            Layout.fillHeight: true
            pictureSize: Math.min(width * 0.6, height * 0.9)

            Chip {
                id: active

                x: Theme.tight
                y: Theme.tight
                visible: text !== ""
                icon: "check"
                tone: Theme.green
                solid: true
            }
        }
        Strong {
            id: heading

            Layout.fillWidth: true
            Layout.preferredHeight: 56
            centered: true
            fit: true
        }
        RowLayout {
            id: buttonRow

            Layout.fillHeight: false
            spacing: Theme.tight
        }
    }
}
