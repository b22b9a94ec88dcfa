import QtQuick
import Dunvarel.Ui

// Makes whatever it holds, or lies over, a button for finger, mouse, keyboard and screen reader.
Item {
    id: root

    // The accessible name; the buttons built on this also show it.
    property string text
    property bool interactive: true
    property real radius: Theme.buttonRadius
    readonly property bool pressed: area.containsPress
    readonly property bool hovered: area.containsMouse && enabled

    signal clicked

    function activate() {
        if (enabled && interactive)
            clicked();
    }

    // Whether a control other than this one is drawn at a point of this one, somewhere inside item.
    function rivalAt(item: Item, point: point): bool {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child === root || !child.visible || !child.contains(child.mapFromItem(root, point)))
                continue;
            if (child.activeFocusOnTab || rivalAt(child, point))
                return true;
        }
        return false;
    }

    // The touch area reaches beyond a small shape, but yields to the shapes of its neighbours.
    function claims(point: point): bool {
        if (contains(point))
            return true;
        let scope = parent;
        for (let level = 0; scope && level < 4 && !scope.activeFocusOnTab; ++level) {
            if (rivalAt(scope, point))
                return false;
            scope = scope.parent;
        }
        return true;
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: activate()
    Keys.onPressed: event => {
        event.accepted = [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key);
        if (event.accepted && !event.isAutoRepeat)
            activate();
    }

    MouseArea {
        id: area

        anchors.centerIn: parent
        width: Math.max(root.width, Theme.touchSize)
        height: Math.max(root.height, Theme.touchSize)
        hoverEnabled: true
        cursorShape: root.enabled && root.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: mouse => mouse.accepted = root.claims(area.mapToItem(root, mouse.x, mouse.y))
        onClicked: root.activate()
    }
    Loader {
        anchors.fill: parent
        anchors.margins: -6
        z: 1
        active: root.activeFocus
        onLoaded: (item as FocusRing).radius = root.radius + 6

        sourceComponent: FocusRing {
        }
    }
}
