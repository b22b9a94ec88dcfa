import QtQuick
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The open worlds, in two groups.
Item {
    objectName: "chooseWorld"
    anchors.fill: parent

    ChooseWorld {
        id: choice
    }
    StartFrame {
        width: 1000
        height: Math.min(parent.height, list.contentHeight + 130)
        title: Labels.more.choose_world

        Scroller {
            id: list

            anchors.fill: parent

            WorldGroup {
                objectName: "active"
                heading: Labels.your_active_worlds
                worlds: choice.active
                kind: "primary"
                onChosen: id => choice.openWorld(id)
            }
            WorldGroup {
                objectName: "inactive"
                heading: Labels.other_worlds
                worlds: choice.inactive
                kind: "secondary"
                onChosen: id => choice.openWorld(id)
            }
        }
    }
}
