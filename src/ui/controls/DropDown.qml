import QtQuick
import Dunvarel.Ui

// One of a list of texts. It only asks for the change: whoever owns the state sets current.
Tappable {
    id: root

    property var options: []
    property int current: 0
    property alias icon: label.icon
    property bool open: false
    readonly property string currentText: options[current] ?? ""

    signal picked(int index)

    implicitWidth: 300
    implicitHeight: 60
    radius: 14
    Accessible.role: Accessible.ComboBox
    Accessible.description: currentText
    onClicked: open = !open
    onVisibleChanged: open = false
    onEnabledChanged: open = false
    onOpenChanged: {
        list.parent = open ? Window.contentItem : root;
        list.setSource(open ? "DropDownList.qml" : "", {
                "owner": root,
                "options": options,
                "current": current
            });
    }

    FieldGround {
        anchors.fill: parent
        active: root.open
    }
    IconText {
        id: label

        x: Theme.margin
        width: arrow.x - x
        height: root.height
        text: root.currentText
        weight: Font.Bold
        iconColor: Theme.blue
    }
    Icon {
        id: arrow

        anchors.verticalCenter: parent.verticalCenter
        x: root.width - width - Theme.tight
        name: root.open ? "expand_less" : "expand_more"
        size: 36
    }
    // On the window itself, so that no list clips it and nothing covers it.
    Loader {
        id: list

        anchors.fill: parent
        z: 1000
    }
    Connections {
        function onPicked(index: int) {
            root.open = false;
            root.picked(index);
        }

        function onDismissed() {
            root.open = false;
        }

        target: list.item
    }
}
