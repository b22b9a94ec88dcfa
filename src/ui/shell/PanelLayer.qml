import QtQuick
import Dunvarel.Core

// Shows what Panels opens, the newest on top.
FocusScope {
    id: root

    property var panels: []
    readonly property bool modal: panels.some(panel => panel.modal)

    function focusTop() {
        if (panels.length > 0)
            panels[panels.length - 1].forceActiveFocus();
    }

    anchors.fill: parent

    Connections {
        function onOpened(layout: string, properties: var) {
            const component = Qt.createComponent(Panels.source(layout));
            if (component.status !== Component.Ready) {
                console.error(component.errorString());
                Panels.close(layout);
                return;
            }
            const below = root.panels;
            const panel = component.createObject(root, Object.assign({
                        "layoutName": layout
                    }, properties));
            // Its screen may have closed it, or opened another on top, as it started.
            const above = root.panels.filter(other => !below.includes(other));
            root.panels = root.panels.filter(other => below.includes(other)).concat([panel], above);
            if (Panels.isOpen(layout))
                root.focusTop();
            else
                onClosed(layout);
        }

        function onClosed(layout: string) {
            const closed = root.panels.filter(panel => panel.layoutName === layout);
            root.panels = root.panels.filter(panel => panel.layoutName !== layout);
            closed.forEach(panel => panel.leaving = true);
            root.focusTop();
        }

        target: Panels
    }
}
