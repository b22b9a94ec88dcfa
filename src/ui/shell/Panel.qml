import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

// The root of every window and popup that Panels opens. It dims what lies below and holds a frame.
FocusScope {
    id: root

    // The name it was opened under.
    property string layoutName
    // A modal panel covers the header too.
    property bool modal: false
    // Whether Escape may close it.
    property bool closable: true
    property bool dimmed: true
    property bool leaving: false
    default property alias content: body.content

    // Emitted as it begins to close, whoever closed it.
    signal closing

    function close() {
        if (!leaving)
            Panels.close(layoutName);
    }

    // Bound rather than anchored, so that its content is laid out at the panel's size from the first.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    opacity: 0
    Keys.onTabPressed: body.focusEnd(true)
    Component.onCompleted: fade.start()
    onLeavingChanged: {
        focus = false;
        closing();
        fade.restart();
    }
    Keys.onEscapePressed: {
        if (closable)
            close();
    }

    NumberAnimation {
        id: fade

        target: root
        property: "opacity"
        to: root.leaving ? 0 : 1
        duration: Theme.windowDuration
        easing.type: Easing.OutCubic
        onFinished: {
            if (root.leaving)
                root.destroy();
        }
    }
    InputShield {
    }
    Rectangle {
        anchors.fill: parent
        visible: root.dimmed
        color: Theme.dim
    }
    TabLoop {
        id: body

        y: 24 * (1 - root.opacity)
        width: root.width
        height: root.height
        closed: root.modal
    }
    // Disabling the panel instead would grey its buttons as it fades.
    InputShield {
        visible: root.leaving
    }
}
