import QtQuick
import Dunvarel.Ui

// What Toggle and TickBox share. It only asks for the change: whoever owns the state sets checked.
Tappable {
    id: root

    property bool checked: false
    // Off where the text serves only as the accessible name.
    property bool captioned: text !== ""
    property alias color: label.color
    property real markWidth

    signal toggled(bool on)

    implicitWidth: captioned ? label.x + Math.ceil(label.implicitWidth) : markWidth
    implicitHeight: 48
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    onClicked: toggled(!checked)

    Body {
        id: label

        x: root.markWidth + Theme.gap
        width: root.width - x
        height: root.height
        visible: root.captioned
        text: root.text
        fit: true
    }
}
