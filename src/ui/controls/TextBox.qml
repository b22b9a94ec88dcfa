import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dunvarel.Ui

// Several lines of input, which scroll when they outgrow the box.
FocusScope {
    id: root

    property alias text: editor.text
    property alias readOnly: editor.readOnly
    property string placeholder
    property int maximumLength: 32767

    signal textEdited

    Layout.fillWidth: true
    implicitWidth: 348
    implicitHeight: 180

    FieldGround {
        anchors.fill: parent
        active: editor.activeFocus

        Body {
            anchors.fill: parent
            anchors.margins: 18
            visible: editor.length === 0 && editor.preeditText === ""
            text: root.placeholder
            color: Theme.muted
        }
    }
    Flickable {
        anchors.fill: parent
        anchors.margins: 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: GameScrollBar {
        }
        T.TextArea.flickable: T.TextArea {
            id: editor

            implicitHeight: contentHeight + 2 * padding
            padding: 14
            focus: true
            activeFocusOnTab: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            color: Theme.ink
            selectionColor: Theme.blue
            selectedTextColor: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            Accessible.name: root.placeholder
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
            onTextChanged: {
                if (!activeFocus)
                    return;
                const excess = length - root.maximumLength;
                if (excess > 0 && cursorPosition >= excess)
                    remove(cursorPosition - excess, cursorPosition);
                else
                    root.textEdited();
            }
        }
    }
}
