import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

// So many clock points for so many KRZ; grey while there is no room for them.
Card {
    id: root

    required property clockOffer offer
    property string picture
    property alias buttonName: button.objectName
    readonly property string shade: offer.open ? "" : "?grey=1"

    signal clicked

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 380
    padding: Theme.gap

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.tight

        PrizeStage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            picture: root.picture + root.shade
            pictureSize: 150
            tone: root.offer.open ? Theme.aqua : Theme.mist
        }
        Title {
            objectName: "clocks"
            Layout.fillWidth: true
            text: root.offer.clocks
            color: root.offer.open ? Theme.ink : Theme.muted
            centered: true
            shrink: true
        }
        Amount {
            objectName: "price"
            Layout.alignment: Qt.AlignHCenter
            picture: "icons/gem" + root.shade
            text: root.offer.price
            size: Theme.figureSize
            color: root.offer.open ? Theme.violet : Theme.muted
        }
        GameButton {
            id: button

            Layout.fillWidth: true
            visible: root.offer.open
            kind: "premium"
            text: Labels.buy
            onClicked: root.clicked()
        }
        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: Theme.buttonHeight
            visible: !root.offer.open
            name: "lock"
            size: 48
            color: Theme.sand
        }
    }
}
