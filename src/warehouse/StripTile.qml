import QtQuick
import Dunvarel.Ui

// An entry of a strip: at full size while it is the selected one, else smaller and pale.
Item {
    id: root

    property alias text: button.text
    property alias selected: button.selected
    default property alias content: face.data

    signal clicked

    height: ListView.view.height - 14

    children: CardButton {
        id: button

        anchors.fill: parent
        anchors.margins: 4
        padding: Theme.tight
        scale: selected ? 1 : 0.8
        onClicked: root.clicked()

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.pressDuration
            }
        }

        Item {
            id: face

            anchors.fill: parent
            opacity: button.selected ? 1 : 0.6
        }
    }
}
