import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

Panel {
    id: root

    property alias level: nextLevel.text

    objectName: "levelUpPanel"
    modal: true

    Confetti {
        anchors.fill: parent
    }
    DialogFrame {
        title: Labels.more.level_up
        closeText: Labels.more.close
        onCloseClicked: root.close()

        PrizeStage {
            Layout.fillWidth: true
            Layout.preferredHeight: 320
            picture: "rewards/level"
            pictureSize: 300
            turning: true

            Display {
                id: nextLevel

                objectName: "nextLevel"
                x: (parent.width - width) / 2
                y: 78
                width: 130
                height: 110
                size: 84
                centered: true
                shrink: true
            }
        }
        RowLayout {
            spacing: Theme.margin

            Picture {
                name: "rewards/energy"
                size: 88
            }
            Figure {
                objectName: "bonusEnergy"
                Layout.fillWidth: true
                text: Labels.next_drivers_energy_full
            }
        }

        buttons: GameButton {
            objectName: "ok"
            text: Labels.ok
            onClicked: root.close()
        }
    }
}
