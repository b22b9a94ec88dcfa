import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Rewards

// A bonus that a video earns, with its countdown.
Card {
    id: root

    property alias picture: stage.picture
    property alias tone: stage.tone
    property alias running: stage.turning
    property alias countdown: timer.text
    property alias text: button.text

    signal clicked

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 1
    padding: Theme.tight

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.tight

        PrizeStage {
            id: stage

            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        IconText {
            id: timer

            objectName: "timer"
            Layout.alignment: Qt.AlignHCenter
            icon: "timer"
            size: Theme.figureSize
            weight: Font.ExtraBold
            color: root.running ? Theme.green : Theme.ink
        }
        GameButton {
            id: button

            objectName: "watch"
            Layout.fillWidth: true
            Layout.preferredHeight: 92
            kind: "secondary"
            icon: "smart_display"
            size: Theme.captionSize
            onClicked: root.clicked()
        }
    }
}
