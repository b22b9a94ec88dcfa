import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Rewards

// A perk and its price in planes.
Card {
    id: root

    required property planeOffer entry

    signal clicked

    objectName: entry.name
    padding: 10

    Picture {
        id: drawing

        y: Math.round((parent.height - height - (stars.visible ? stars.height : 0)) / 2)
        size: 92
        name: root.entry.picture
    }
    Stars {
        id: stars

        anchors.top: drawing.bottom
        anchors.horizontalCenter: drawing.horizontalCenter
        visible: value > 0
        value: root.entry.stars
        size: 19
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: drawing.width + 10
        spacing: 4

        Strong {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 1
            text: root.entry.caption
            size: 22
            centered: true
            fit: true
        }
        GameButton {
            objectName: "price"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            kind: "secondary"
            muted: !root.entry.affordable
            icon: "flight"
            text: root.entry.price
            Accessible.name: root.entry.caption + ": " + text
            onClicked: root.clicked()
        }
    }
}
