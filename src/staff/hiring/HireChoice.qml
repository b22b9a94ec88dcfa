import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// One of the pictured choices of the direct hire.
CardButton {
    id: root

    property alias picture: drawing.name

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.tight

        Picture {
            id: drawing

            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        IconText {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.width - 2 * root.padding
            text: root.text
            icon: root.selected ? "check_circle" : "radio_button_unchecked"
            iconColor: root.selected ? Theme.blue : Theme.muted
            weight: Font.ExtraBold
            upper: true
        }
    }
}
