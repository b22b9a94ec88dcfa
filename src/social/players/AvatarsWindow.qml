pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Panel {
    id: root

    objectName: "avatarsWindow"

    Avatars {
        id: choice
    }
    WindowFrame {
        maximumWidth: 1180
        maximumHeight: 800
        icon: "face"
        tabs: [{
                "number": 1,
                "text": Labels.males
            }, {
                "number": 2,
                "text": Labels.females
            }]
        currentTab: choice.tab
        closeText: Labels.more.close
        onTabPicked: number => choice.tab = number
        onCloseClicked: root.close()

        TilesView {
            id: view

            objectName: "tiles"
            anchors.fill: parent
            columns: 5
            tileHeight: Math.floor(height / 3) - spacing
            model: choice.tiles

            delegate: CardButton {
                id: tile

                required property eachAvatar entry

                objectName: entry.raw
                width: view.tileWidth
                height: view.tileHeight
                padding: Theme.gap
                text: Labels.avatars + " " + entry.raw
                selected: entry.selected
                onClicked: choice.clickAvatar(entry.raw)

                Avatar {
                    anchors.fill: parent
                    code: tile.entry.raw
                }
                IconTile {
                    objectName: "selected"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    visible: tile.selected
                    round: true
                    icon: "check"
                    color: Theme.green
                }
            }
        }
    }
}
