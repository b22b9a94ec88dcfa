import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui

// The coffee house with the player's coffees beneath it. Children go below.
Item {
    id: root

    property alias coffees: balance.text
    default property alias more: column.data

    Card {
        anchors.fill: parent
    }
    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 20
        spacing: Theme.tight

        Picture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            name: "backdrops/stage"
            crop: true
            radius: Theme.pictureRadius

            Picture {
                anchors.fill: parent
                name: "base/coffee_house"
            }
        }
        Caption {
            Layout.fillWidth: true
            text: Labels.more.your_coffees
            shrink: true
            centered: true
        }
        IconText {
            id: balance

            objectName: "coffees"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            picture: "icons/coffee"
            size: Theme.displaySize
            iconSize: 56
            weight: Font.Black
        }
    }
}
