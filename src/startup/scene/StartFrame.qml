import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

// The navy frame of a page of the start scene, with a way back where there is one.
Rectangle {
    id: root

    property alias title: heading.text
    property bool hasBack: false
    default property alias content: body.data

    signal backClicked

    anchors.centerIn: parent
    radius: Theme.windowRadius
    color: Theme.ink

    Rectangle {
        y: Theme.tight
        z: -1
        width: root.width
        height: root.height
        radius: root.radius
        color: Theme.shadow
    }
    Title {
        id: heading

        x: 110
        width: root.width - 2 * x
        height: sheet.y
        color: Theme.white
        centered: true
        shrink: true
    }
    Rectangle {
        id: sheet

        anchors.fill: parent
        anchors.margins: 6
        anchors.topMargin: 84
        radius: root.radius - 6
        color: Theme.paper

        Item {
            id: body

            anchors.fill: parent
            anchors.margins: 20
        }
    }
    IconButton {
        objectName: "back"
        x: Theme.margin
        y: 10
        height: 66
        visible: root.hasBack
        kind: "slate"
        icon: "arrow_back"
        text: Labels.back
        onClicked: root.backClicked()
    }
}
