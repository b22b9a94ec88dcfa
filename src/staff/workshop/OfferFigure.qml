import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A figure of an offer under its caption.
ColumnLayout {
    property alias caption: label.text
    property alias value: figure.text
    property alias icon: figure.icon
    property alias picture: figure.picture
    property alias tone: figure.color

    Layout.fillHeight: false
    Layout.preferredWidth: 1
    spacing: 0

    Caption {
        id: label

        Layout.fillWidth: true
        Layout.preferredHeight: 26
        upper: true
        shrink: true
    }
    IconText {
        id: figure

        objectName: "value"
        Layout.fillWidth: true
        weight: Font.ExtraBold
    }
}
