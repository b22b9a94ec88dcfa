import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui

// The line above a page of a tab. Children go to its right.
RowLayout {
    id: root

    property alias text: heading.text
    property alias upper: heading.upper
    property alias backName: back.objectName
    // The number of things in the list, if that is shown.
    property string count

    signal backClicked

    Layout.fillHeight: false
    Layout.preferredHeight: 60
    spacing: Theme.margin

    GameButton {
        id: back

        Layout.preferredHeight: 60
        visible: objectName !== ""
        kind: "secondary"
        icon: "arrow_back"
        text: Labels.back
        onClicked: root.backClicked()
    }
    Title {
        id: heading

        Layout.leftMargin: Theme.tight
    }
    Chip {
        visible: text !== ""
        text: root.count
        tone: Theme.blue
        solid: true
    }
}
