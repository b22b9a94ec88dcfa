pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Ui

// The open list of a DropDown. It covers the window and takes on the scale of its owner.
MouseArea {
    id: root

    required property Item owner
    required property var options
    required property int current
    property int marked: current
    readonly property int optionHeight: 60
    readonly property rect place: width > 0 && height > 0 ? owner.mapToItem(root, 0, 0, owner.width, owner.height) : Qt.rect(0, 0, owner.width, owner.height)
    readonly property real zoom: place.width / owner.width

    signal picked(int index)
    signal dismissed

    function mark(index: int) {
        marked = Math.max(0, Math.min(options.length - 1, index));
        scroller.reveal(marked * optionHeight, optionHeight);
    }

    hoverEnabled: true
    onClicked: dismissed()
    onWheel: wheel => wheel.accepted = true
    Component.onCompleted: {
        forceActiveFocus();
        mark(current);
    }
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
    Keys.onPressed: event => {
        event.accepted = true;
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            mark(marked + (event.key === Qt.Key_Up ? -1 : 1));
            return;
        }
        const chosen = [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key);
        if (!chosen && event.key !== Qt.Key_Escape && event.key !== Qt.Key_Tab)
            return;
        owner.forceActiveFocus();
        if (chosen && options.length > 0)
            picked(marked);
        else
            dismissed();
    }

    Rectangle {
        readonly property real below: root.place.y + root.place.height + 6 * root.zoom

        x: Math.max(0, Math.min(root.place.x, root.width - width * scale))
        y: Math.max(0, Math.min(below, root.height - (height + Theme.tight) * scale))
        width: Math.max(root.owner.width, 200)
        height: Math.min(root.options.length, 12.5) * root.optionHeight + 2 * Theme.tight
        scale: root.zoom
        transformOrigin: Item.TopLeft
        radius: Theme.cardRadius
        border.color: Theme.ink
        border.width: 3

        Scroller {
            id: scroller

            anchors.fill: parent
            anchors.margins: Theme.tight
            spacing: 0

            Repeater {
                model: root.options.length

                Tappable {
                    id: option

                    required property int index
                    readonly property bool selected: index === root.current

                    objectName: "option" + index
                    implicitWidth: scroller.width
                    implicitHeight: root.optionHeight
                    text: root.options[index] ?? ""
                    onClicked: root.picked(index)

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.pictureRadius
                        color: option.selected ? Theme.blue : option.hovered || option.index === root.marked ? Theme.sky : "transparent"
                    }
                    GameText {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.gap
                        anchors.rightMargin: Theme.gap
                        text: option.text
                        color: option.selected ? Theme.white : Theme.ink
                        shrink: true
                    }
                }
            }
        }
    }
}
