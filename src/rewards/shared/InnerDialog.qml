import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

// A dialog that lies over a panel and belongs to it.
Rectangle {
    id: root

    property bool open: false
    property Item firstFocus: root
    property alias title: frame.title
    property alias text: frame.text
    property alias picture: frame.picture
    property alias frameWidth: frame.implicitWidth
    property alias buttons: frame.buttons
    default property alias content: frame.content

    signal dismissed

    anchors.fill: parent
    visible: opacity > 0
    opacity: open ? 1 : 0
    color: Theme.dim
    // Taking the focus when it closes too keeps keys from reaching its hidden controls.
    onOpenChanged: (open ? firstFocus : root).forceActiveFocus()
    Keys.onEscapePressed: event => {
        event.accepted = open;
        if (open)
            dismissed();
    }

    Behavior on opacity  {
        enabled: Theme.animated

        NumberAnimation {
            duration: 200
        }
    }

    InputShield {
    }
    DialogFrame {
        id: frame

        anchors.verticalCenterOffset: Theme.headerHeight / 2
        closeText: Labels.more.close
        onCloseClicked: root.dismissed()
    }
}
