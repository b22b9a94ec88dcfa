import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dunvarel.Ui

// Stacks its children in a column and scrolls when they are taller than itself.
Flickable {
    id: root

    property alias spacing: column.spacing
    property real padding: 0
    default property alias content: column.data

    // Scrolls just far enough to show this stretch of the content.
    function reveal(top: real, extent: real) {
        contentY = Math.max(0, Math.min(top, Math.max(contentY, top + extent - height)));
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * padding
    interactive: contentHeight > height + 1
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: GameScrollBar {
    }

    WheelScroll {
        view: root
    }
    ColumnLayout {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.gap
    }
}
