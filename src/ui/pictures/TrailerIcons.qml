pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

// The trailer kinds that can carry a cargo, one for each digit.
Row {
    id: root

    property string digits
    // The height of an icon.
    property real size: 42

    spacing: 4

    Repeater {
        model: Sprites.getGraphicTrailers(root.digits)

        Picture {
            required property string modelData

            width: root.size * 4 / 3
            height: root.size
            name: modelData
        }
    }
}
