import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dunvarel.Ui

// One line of input. Enter emits accepted(), typing emits textEdited().
T.TextField {
    id: root

    property alias icon: emblem.icon
    property alias picture: emblem.picture
    property string placeholder
    property bool password: false
    // Turns the border red and is shown below it.
    property alias error: hint.text
    readonly property real hintHeight: error === "" ? 0 : hint.height + 4

    Layout.fillWidth: true
    implicitWidth: 348
    implicitHeight: Theme.fieldHeight + hintHeight
    leftPadding: emblem.present ? 56 : 18
    rightPadding: 18
    bottomPadding: hintHeight
    verticalAlignment: TextInput.AlignVCenter
    echoMode: password ? TextInput.Password : TextInput.Normal
    selectByMouse: true
    color: Theme.ink
    selectionColor: Theme.blue
    selectedTextColor: Theme.white
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    font.weight: Font.DemiBold
    Accessible.name: placeholder

    FieldGround {
        width: root.width
        height: root.height - root.hintHeight
        z: -1
        active: root.activeFocus
        faulty: root.error !== ""

        Emblem {
            id: emblem

            anchors.verticalCenter: parent.verticalCenter
            x: 16
            size: 30
            color: Theme.muted
        }
        Body {
            x: root.leftPadding
            width: root.width - x - root.rightPadding
            height: parent.height
            visible: root.length === 0 && root.preeditText === ""
            text: root.placeholder
            color: Theme.muted
            shrink: true
        }
    }

    Caption {
        id: hint

        x: Theme.tight
        y: root.height - height
        width: root.width - 2 * x
        visible: text !== ""
        color: Theme.red
    }
}
