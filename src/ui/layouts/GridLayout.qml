import QtQuick
import QtQuick.Layouts as Layouts

// See RowLayout.
Layouts.GridLayout {
    property bool childrenAreNew: false

    function catchUpWithChildren() {
        if (!childrenAreNew)
            return;
        childrenAreNew = false;
        ensurePolished();
    }

    onVisibleChildrenChanged: childrenAreNew = !!parent && "childrenAreNew" in parent
    onWidthChanged: catchUpWithChildren()
    onHeightChanged: catchUpWithChildren()
}
