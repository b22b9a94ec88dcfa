import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

Card {
    id: root

    required property eachMilestone entry

    signal claimClicked

    objectName: "eachMilestone" + entry.place
    height: 104
    padding: 10

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Figure {
            Layout.preferredWidth: 44
            text: root.entry.place
            color: Theme.muted
            centered: true
        }
        Picture {
            name: root.entry.picture
            size: 80
        }
        Item {
            Layout.preferredWidth: 136
            Layout.fillHeight: true

            Figure {
                objectName: "rewardAmount"
                anchors.fill: parent
                text: root.entry.rewardAmount
                shrink: true
            }
            Stars {
                anchors.verticalCenter: parent.verticalCenter
                visible: value > 0
                value: root.entry.stars
                size: 26
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: Theme.tight

            IconText {
                objectName: "milestoneText"
                Layout.fillWidth: true
                picture: "icons/experience"
                weight: Font.ExtraBold
                text: root.entry.milestoneText
            }
            Bar {
                value: root.entry.fill
            }
        }
        GameButton {
            objectName: "claimButton"
            Layout.preferredWidth: 220
            visible: root.entry.claimable
            icon: "redeem"
            text: Labels.claim
            busy: root.entry.claiming
            onClicked: root.claimClicked()
        }
        StateMark {
            objectName: root.entry.claimed ? "claimedButton" : root.entry.cannotClaim ? "cannotClaim" : "ahead"
            Layout.preferredWidth: 220
            visible: !root.entry.claimable
            icon: root.entry.claimed ? "check_circle" : root.entry.cannotClaim ? "block" : "lock"
            tone: root.entry.claimed ? Theme.green : root.entry.cannotClaim ? Theme.red : Theme.muted
            text: root.entry.claimed ? Labels.claimed : root.entry.cannotClaim ? Labels.too_early_member : ""
        }
    }
}
