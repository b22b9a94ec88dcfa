import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui

// The title of a step, beside the way back from it.
RowLayout {
    id: root

    property alias text: title.text

    signal backClicked

    Layout.fillHeight: false
    spacing: Theme.margin

    IconButton {
        objectName: "back"
        Layout.preferredWidth: 76
        Layout.preferredHeight: 64
        icon: "arrow_back"
        text: Labels.back
        onClicked: root.backClicked()
    }
    Title {
        id: title

        Layout.fillWidth: true
        shrink: true
    }
}
