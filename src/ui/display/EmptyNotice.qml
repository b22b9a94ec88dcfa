import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// What an empty list or a locked screen shows. Children, such as a button, go below the text.
Item {
    id: root

    property alias picture: emblem.picture
    property alias icon: emblem.icon
    property alias title: heading.text
    property alias text: body.text
    property int pictureSize: 220
    default property alias actions: actionRow.data

    implicitWidth: 720
    implicitHeight: column.implicitHeight

    Column {
        id: column

        anchors.centerIn: parent
        width: Math.min(root.width, 900)
        spacing: Theme.gap

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.pictureSize
            height: width
            visible: emblem.present
            radius: width / 2
            color: Theme.sky

            Emblem {
                id: emblem

                anchors.centerIn: parent
                size: root.pictureSize * (picture === "" ? 0.5 : 0.9)
                color: Theme.blue
            }
        }
        Title {
            id: heading

            width: parent.width
            visible: text !== ""
            centered: true
        }
        Body {
            id: body

            width: parent.width
            visible: text !== ""
            centered: true
            color: Theme.muted
        }
        RowLayout {
            id: actionRow

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
        }
    }
}
