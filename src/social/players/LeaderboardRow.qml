import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

CardButton {
    id: root

    required property eachLeaderboard entry

    objectName: "eachLeaderboard"
    height: 88
    padding: Theme.tight
    text: entry.name
    selected: entry.own
    onClicked: entry.openProfile()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.tight
        anchors.rightMargin: Theme.margin
        spacing: Theme.margin

        RankBadge {
            place: root.entry.position
        }
        Picture {
            name: root.entry.partnership ? "base/partnership" : Sprites.getAvatar(root.entry.avatar)
            size: 68
        }
        Figure {
            Layout.fillWidth: true
            text: root.entry.name
            shrink: true
        }
        Bar {
            objectName: "levelSlider"
            Layout.fillWidth: false
            Layout.preferredWidth: 380
            visible: root.entry.picture === "" && root.entry.value !== ""
            value: root.entry.levelShare
            tone: Theme.amber
        }
        Figure {
            objectName: "value"
            Layout.preferredWidth: root.entry.picture === "" ? 64 : 240
            text: root.entry.value
            horizontalAlignment: Text.AlignRight
            shrink: true
        }
        Picture {
            name: root.entry.picture || "rewards/experience"
            size: 56
        }
    }
}
