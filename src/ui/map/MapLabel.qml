import QtQuick
import Dunvarel.Ui

// The name beside a map marker. A map shows a hundred at once, so it is plain text of fixed looks.
Rectangle {
    property alias text: caption.text
    property bool prominent: false
    // Beside a small disc it is only the name, without its plate.
    property bool small: false

    width: caption.implicitWidth + 16
    height: 28
    radius: 14
    color: prominent ? Theme.ink : small ? "transparent" : Theme.white

    Text {
        id: caption

        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.captionSize
        font.weight: Font.Bold
        font.hintingPreference: Font.PreferNoHinting
        color: parent.prominent ? Theme.white : parent.small ? Theme.slate : Theme.ink
    }
}
