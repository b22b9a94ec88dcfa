import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// The arrows of a paged list. A hidden arrow keeps its place, so that the other never moves.
Item {
    id: root

    property alias text: label.text
    property bool hasPrevious: true
    property bool hasNext: true
    // Accessible names, and the buttons' captions when captioned.
    property alias previousText: back.text
    property alias nextText: forth.text
    property alias previousName: back.objectName
    property alias nextName: forth.objectName
    property bool captioned: false
    property alias color: label.color
    readonly property real buttonWidth: captioned ? 230 : 88

    signal previousClicked
    signal nextClicked

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: 2 * buttonWidth + Math.max(120, Math.ceil(label.implicitWidth) + 2 * Theme.margin)
    implicitHeight: 60

    GameButton {
        id: back

        objectName: "previous"
        width: root.buttonWidth
        height: root.height
        visible: root.hasPrevious
        captioned: root.captioned
        kind: "secondary"
        icon: "arrow_back"
        onClicked: root.previousClicked()
    }
    Strong {
        id: label

        objectName: "page"
        x: root.buttonWidth
        width: root.width - 2 * x
        height: root.height
        shrink: true
        centered: true
    }
    GameButton {
        id: forth

        objectName: "next"
        x: root.width - width
        width: root.buttonWidth
        height: root.height
        visible: root.hasNext
        captioned: root.captioned
        kind: "secondary"
        icon: "arrow_forward"
        onClicked: root.nextClicked()
    }
}
