import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// The navy window. It fills the canvas and places itself below the header; children go on its paper.
Item {
    id: root

    property alias picture: drawing.name
    property alias icon: tile.icon
    // Shown when there are no tabs.
    property alias title: heading.text
    property alias tabs: tabRow.tabs
    property alias currentTab: tabRow.current
    // Controls between the tabs and the close button.
    property alias extras: extraRow.data
    property bool closable: true
    // The accessible name of the close button.
    property alias closeText: closeButton.text
    property real padding: Theme.margin
    // The frame never grows beyond these; a smaller one is centred.
    property real maximumWidth: 1840
    property real maximumHeight: Infinity
    property real topMargin: Theme.headerHeight
    default property alias content: body.data

    signal tabPicked(int number)
    signal closeClicked

    // Sized by bindings, as the sheet and the body are: anchors take hold only as each item completes, after its
    // content has been laid out once at no size.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        id: frame

        x: Math.round((root.width - width) / 2)
        y: root.topMargin + 2 + Math.round((root.height - root.topMargin - height) / 2)
        width: Math.min(root.maximumWidth, root.width - 64)
        height: Math.min(root.maximumHeight, root.height - root.topMargin - 28)
        radius: Theme.windowRadius
        color: Theme.ink

        // Square and opaque, so that the software renderer skips whatever lies below the window; the rounded
        // frame around it looks the same.
        Rectangle {
            anchors.fill: parent
            anchors.margins: frame.radius
            color: Theme.ink
        }
        InputShield {
        }
        Picture {
            id: drawing

            x: 6
            y: -20
            width: 126
            height: 106
        }
        IconTile {
            id: tile

            x: 22
            y: 14
            visible: icon !== "" && root.picture === ""
            color: Theme.amber
        }
        Title {
            id: heading

            x: root.picture !== "" ? 140 : root.icon !== "" ? 94 : Theme.wide
            // Up to the extras, from what places them rather than from their place, so that the tabs are measured
            // once rather than at each step of the frame's own bindings.
            width: (root.closable ? closeButton.x : frame.width) - extraRow.width - Theme.gap - x - Theme.gap
            height: sheet.y
            visible: root.tabs.length === 0
            color: Theme.white
            shrink: true
        }
        Tabs {
            id: tabRow

            anchors.bottom: sheet.top
            // Overlaps the paper, so that no seam shows at fractional scales.
            anchors.bottomMargin: -1
            x: heading.x
            width: heading.width
            onPicked: number => root.tabPicked(number)
        }
        RowLayout {
            id: extraRow

            x: (root.closable ? closeButton.x : frame.width) - width - Theme.gap
            y: Math.round((sheet.y - height) / 2)
            spacing: Theme.gap
        }
        IconButton {
            id: closeButton

            objectName: "close"
            x: frame.width - width - 18
            y: 11
            width: 72
            height: 66
            visible: root.closable
            kind: "danger"
            icon: "close"
            iconSize: 40
            onClicked: root.closeClicked()
        }
        Rectangle {
            id: sheet

            x: 6
            y: 84
            width: frame.width - 2 * x
            height: frame.height - y - x
            radius: Theme.windowRadius - 6
            color: Theme.paper

            Item {
                id: body

                x: root.padding
                y: root.padding
                width: sheet.width - 2 * x
                height: sheet.height - 2 * y
            }
        }
    }
}
