import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dunvarel.Ui

// A row of cards to choose from, scrolled sideways. Delegates are tileHeight tall.
RowsView {
    readonly property real tileHeight: height - 14

    Layout.fillHeight: false
    implicitHeight: 200
    orientation: ListView.Horizontal
    spacing: Theme.gap

    T.ScrollBar.horizontal: GameScrollBar {
    }
}
