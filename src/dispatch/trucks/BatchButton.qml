import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// One of the premium table's actions on all ticked trucks.
GameButton {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 96
    kind: "secondary"
    stacked: true
    iconSize: 34
    size: Theme.captionSize
}
