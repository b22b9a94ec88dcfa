import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

Card {
    id: root

    required property eachAuction entry

    signal bidClicked

    objectName: "eachAuction"
    padding: 6

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "headerColor"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.pictureRadius
            color: root.entry.headerColor

            RowLayout {
                anchors.fill: parent
                anchors.margins: 5
                spacing: Theme.gap

                EmblemScene {
                    Layout.fillHeight: true
                    Layout.preferredWidth: Math.round(root.width * 0.5)
                    picture: root.entry.sizePicture
                    share: 1
                }
                Title {
                    objectName: "level"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: Theme.wide
                    text: root.entry.level
                    color: Theme.textOn(root.entry.headerColor)
                    verticalAlignment: Text.AlignVCenter
                    centered: true
                    fit: true
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            Layout.margins: Theme.gap
            spacing: Theme.tight

            ContractCargo {
                contract: root.entry
            }
            ContractRoute {
                contract: root.entry
            }
            ContractStakes {
                contract: root.entry
            }
            RowLayout {
                spacing: Theme.tight

                Chip {
                    objectName: "open_in"
                    Layout.fillWidth: true
                    icon: "timer"
                    tone: Theme.blue
                    text: root.entry.open_in
                }
                Chip {
                    objectName: "duration"
                    Layout.fillWidth: true
                    icon: "event"
                    text: root.entry.duration
                }
            }
            GameButton {
                objectName: "bidButton"
                Layout.fillWidth: true
                visible: !root.entry.lastBidder
                icon: "gavel"
                text: Labels.bid
                busy: root.entry.bidding
                onClicked: root.bidClicked()
            }
            StateMark {
                objectName: "lastBidder"
                Layout.fillWidth: true
                visible: root.entry.lastBidder
                icon: "check_circle"
                text: Labels.last_bidder
            }
        }
    }
}
