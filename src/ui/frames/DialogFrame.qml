import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// The small titled box, centred in its parent. Children stack in a column below the text.
Rectangle {
    id: root

    property alias title: heading.text
    property alias text: message.text
    property alias titleName: heading.objectName
    property alias textName: message.objectName
    property alias picture: drawing.name
    property bool closable: true
    // The accessible name of the close button.
    property alias closeText: closeButton.text
    // Content that would make the box taller scrolls.
    property real maximumHeight: 780
    property alias buttons: buttonRow.data
    default property alias content: scroller.content

    signal closeClicked

    anchors.centerIn: parent
    implicitWidth: 720
    implicitHeight: Math.min(maximumHeight, sheet.y + 6 + scroller.contentHeight + 2 * scroller.y + sheet.footer)
    radius: Theme.windowRadius
    color: Theme.ink
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    // Square and opaque, so that the software renderer skips whatever lies below the dialog.
    Rectangle {
        anchors.fill: parent
        anchors.margins: root.radius
        color: Theme.ink
    }
    InputShield {
    }
    Figure {
        id: heading

        x: Theme.wide
        width: closeButton.x - x
        height: sheet.y
        color: Theme.white
        shrink: true
    }
    Tappable {
        id: closeButton

        objectName: "close"
        x: root.width - width - Theme.gap
        y: 4
        width: 56
        height: 56
        visible: root.closable
        onClicked: root.closeClicked()

        Icon {
            anchors.centerIn: parent
            name: "close"
            size: 36
            color: closeButton.hovered ? Theme.amber : Theme.white
        }
    }
    SeamFill {
        target: sheet
    }
    Rectangle {
        id: sheet

        readonly property real footer: buttonRow.implicitHeight > 0 ? buttonRow.implicitHeight + Theme.gap : 0

        x: 6
        y: root.title !== "" || root.closable ? 64 : 6
        width: root.width - 2 * x
        height: root.height - y - 6
        radius: Theme.windowRadius - 6
        color: Theme.paper

        Scroller {
            id: scroller

            x: Theme.gap
            y: Theme.gap
            width: sheet.width - 2 * x
            height: sheet.height - 2 * y - sheet.footer
            padding: Theme.gap
            spacing: Theme.margin

            Picture {
                id: drawing

                Layout.fillWidth: true
                visible: name !== ""
                size: 150
            }
            Body {
                id: message

                Layout.fillWidth: true
                visible: text !== ""
                centered: true
            }
        }
        RowLayout {
            id: buttonRow

            x: 2 * Theme.gap
            y: sheet.height - sheet.footer - Theme.tight
            width: sheet.width - 2 * x
            spacing: Theme.gap
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i) {
                    children[i].Layout.fillWidth = true;
                    children[i].Layout.preferredWidth = 1;
                }
            }
        }
    }
}
