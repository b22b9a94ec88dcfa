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
    readonly property bool hovered: hover.hovered && enabled

    signal clicked

    function activate() {
        if (enabled && interactive)
            clicked();
    }

    // How far a point of this item lies outside another item.
    function distanceTo(item: Item, point: point): real {
        const at = item.mapFromItem(root, point);
        return Math.hypot(Math.max(0, -at.x, at.x - item.width), Math.max(0, -at.y, at.y - item.height));
    }

    // Whether another control somewhere inside scope is nearer to the point than this one.
    function hasRival(scope: Item, point: point): bool {
        const own = distanceTo(root, point);
        for (let i = 0; i < scope.children.length; ++i) {
            const child = scope.children[i];
            if (child.visible && distanceTo(child, point) < own && (child.activeFocusOnTab || hasRival(child, point)))
                return true;
        }
        return false;
    }

    // The touch area reaches beyond a small shape, but there the nearest control wins.
    function claims(point: point): bool {
        if (contains(point))
            return true;
        let scope = parent;
        for (let level = 0; scope && level < 4 && !scope.activeFocusOnTab; ++level) {
            if (hasRival(scope, point))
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

    HoverHandler {
        id: hover

        cursorShape: root.enabled && root.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    MouseArea {
        id: area

        anchors.centerIn: parent
        width: Math.max(root.width, Theme.touchSize)
        height: Math.max(root.height, Theme.touchSize)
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
