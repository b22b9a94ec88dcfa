import QtQuick

// Moves a view by a fixed step per notch; Flickable's own wheel handling coasts and feels slow.
WheelHandler {
    required property Flickable view
    property bool sideways: false

    enabled: sideways ? view.contentWidth > view.width : view.contentHeight > view.height
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        const step = event.angleDelta.y;
        view.cancelFlick();
        if (sideways)
            view.contentX = view.originX + Math.max(0, Math.min(view.contentWidth - view.width, view.contentX - view.originX - step));
        else
            view.contentY = view.originY + Math.max(0, Math.min(view.contentHeight - view.height, view.contentY - view.originY - step));
    }
}
