import QtQuick

// Sends Tab round among the controls that it holds, for when their surroundings are out of reach.
Item {
    id: root

    property bool closed: true
    default property alias content: body.data

    // Gives the keys to the first control, or to the last.
    function focusEnd(forward: bool) {
        const control = (forward ? tabStart : tabEnd).nextItemInFocusChain(forward);
        if (control !== tabStart && control !== tabEnd)
            control.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }

    Item {
        id: tabStart

        activeFocusOnTab: root.closed
        onActiveFocusChanged: {
            if (activeFocus)
                root.focusEnd(false);
        }
    }
    Item {
        id: body

        width: root.width
        height: root.height
    }
    Item {
        id: tabEnd

        activeFocusOnTab: root.closed
        onActiveFocusChanged: {
            if (activeFocus)
                root.focusEnd(true);
        }
    }
}
