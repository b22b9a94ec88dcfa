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
    default property alias content: body.data

    // Emitted as it begins to close, whoever closed it.
    signal closing

    function close() {
        if (!leaving)
            Panels.close(layoutName);
    }

    // Gives the keys to the panel's first control, or to its last.
    function focusEnd(forward: bool) {
        const control = (forward ? tabStart : tabEnd).nextItemInFocusChain(forward);
        if (control !== tabStart && control !== tabEnd)
            control.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }

    anchors.fill: parent
    opacity: 0
    Keys.onTabPressed: focusEnd(true)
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
    // These two send Tab round inside a modal panel, whose surroundings are out of reach.
    Item {
        id: tabStart

        activeFocusOnTab: root.modal
        onActiveFocusChanged: {
            if (activeFocus)
                root.focusEnd(false);
        }
    }
    Item {
        id: body

        y: 24 * (1 - root.opacity)
        width: root.width
        height: root.height
    }
    Item {
        id: tabEnd

        activeFocusOnTab: root.modal
        onActiveFocusChanged: {
            if (activeFocus)
                root.focusEnd(true);
        }
    }
    // Disabling the panel instead would grey its buttons as it fades.
    InputShield {
        visible: root.leaving
    }
}
