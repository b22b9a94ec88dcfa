import QtQuick
import QtQuick.Layouts as Layouts

// Takes the place of Qt's own for every file that imports the kit last. In Qt 6.4, a nested layout resized just after
// its children have changed arranges the old ones and never the new; bringing it up to date first prevents that.
Layouts.RowLayout {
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
