pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui

// The four rights: yellow when held, grey when not.
GridLayout {
    id: root

    property string permissions

    columns: 2
    columnSpacing: Theme.tight
    rowSpacing: Theme.tight

    Repeater {
        model: [["m", "permMembers", Labels.members, "groups"], ["w", "permWildcards", Labels.wildcards, "style"], ["s", "permSettings", Labels.settings, "settings"], ["c", "permContracts", Labels.contracts, "gavel"]]

        Chip {
            required property var modelData

            objectName: modelData[1]
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: modelData[2]
            icon: modelData[3]
            solid: root.permissions.includes(modelData[0])
            tone: solid ? Theme.amber : Theme.muted
        }
    }
}
