import QtQuick
import Dunvarel.Ui

// A place in a ranking: a medal for the first three, the number for the rest.
Item {
    id: root

    property int place
    property int size: 64
    readonly property string medal: ["gold", "silver", "bronze"][place - 1] ?? ""

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.StaticText
    Accessible.name: place

    Picture {
        objectName: "pos" + root.place
        anchors.fill: parent
        visible: root.medal !== ""
        name: root.medal === "" ? "" : "medals/" + root.medal
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.size * 0.84
        height: width
        visible: root.medal === ""
        radius: width / 2
        color: Theme.paper

        Strong {
            objectName: "position"
            anchors.fill: parent
            anchors.margins: 4
            text: root.place
            color: Theme.slate
            shrink: true
            centered: true
        }
    }
}
