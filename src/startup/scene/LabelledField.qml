import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A field under a caption that stays when the field is filled.
Field {
    id: root

    property alias caption: label.text
    property alias upper: label.upper

    Layout.topMargin: label.height + 4
    Accessible.name: caption

    Caption {
        id: label

        x: 4
        y: -height - 4
        width: root.width - x
        height: 26
        shrink: true
    }
}
