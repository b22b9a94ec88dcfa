import QtQuick
import Dunvarel.Ui

// A rating. Fractions fill part of a star.
Item {
    id: root

    property real value: 0
    property int total: 5
    property int size: 30
    property alias tone: earned.color

    implicitWidth: all.implicitWidth
    implicitHeight: size

    Text {
        id: all

        // By code point: the name repeated would be read as another ligature.
        text: "\ue838".repeat(Math.max(0, root.total))
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.sand
        font.family: Theme.iconFamily
        font.pixelSize: root.size
        font.hintingPreference: Font.PreferNoHinting
    }
    Item {
        width: all.width * Theme.fraction(root.value / root.total)
        height: root.height
        clip: true

        Text {
            id: earned

            y: all.y
            text: all.text
            font: all.font
            color: Theme.gold
        }
    }
}
