import QtQuick
import Dunvarel.Ui

// A Material icon, by its ligature name ("local_shipping").
Item {
    id: root

    property alias name: glyph.text
    property alias color: glyph.color
    property int size: 28

    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph

        anchors.centerIn: parent
        color: Theme.ink
        textFormat: Text.PlainText
        font.family: Theme.iconFamily
        font.pixelSize: Math.max(1, root.size)
        font.hintingPreference: Font.PreferNoHinting
    }
}
