import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

// The prize wheel, in place of the main view.
Panel {
    id: root

    objectName: "wheel"
    modal: true
    closable: fortune.buttonClose

    FortuneWheel {
        id: fortune
    }
    PrizeStage {
        anchors.fill: parent
        radius: 0
        color: "#8FD0F5"
    }
    Picture {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(width * 0.2)
        crop: true
        name: "rewards/wheel/fairground"
    }
    WheelFace {
        id: face

        x: Math.round(root.width * 0.36 - width / 2)
        y: root.height - height - 8 - Math.round((root.height - 900) / 3)
        wheel: fortune
    }
    Item {
        x: face.x + face.width + 60
        y: face.y + 90
        width: 480
        height: frame.height

        DialogFrame {
            id: frame

            width: parent.width
            title: Labels.more.daily_prize
            text: Labels.more.wheel_invitation
            closable: false

            PrizeStage {
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                picture: fortune.spinButton ? "rewards/gift" : fortune.selected.picture
                turning: fortune.winParticles
            }
            GameButton {
                objectName: fortune.spinButton ? "spinButton" : fortune.buttonClose ? "ok" : ""
                Layout.fillWidth: true
                Layout.preferredHeight: 104
                enabled: fortune.buttonClose
                busy: fortune.claiming
                size: Theme.displaySize
                iconSize: 48
                icon: fortune.spinButton ? "autorenew" : ""
                text: fortune.spinButton ? Labels.more.spin : Labels.ok
                onClicked: fortune.spinButton ? fortune.onClickSpinNow() : root.close()
            }
        }
    }
    Confetti {
        objectName: "winParticles"
        anchors.fill: face
        visible: fortune.winParticles
    }
    IconButton {
        objectName: "buttonClose"
        x: root.width - width - Theme.wide
        y: Theme.wide
        width: 88
        height: 82
        visible: fortune.buttonClose
        kind: "danger"
        icon: "close"
        iconSize: 48
        text: Labels.more.close
        onClicked: root.close()
    }
}
