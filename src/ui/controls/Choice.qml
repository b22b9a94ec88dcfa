pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// Sub-tabs or filters side by side. It only asks for the change: the owner sets current.
Rectangle {
    id: root

    property var options: []
    property var icons: []
    // The object names of the segments; "choice0", "choice1"... where none is given.
    property var names: []
    property int current: 0

    signal picked(int index)

    implicitWidth: row.implicitWidth + 10
    implicitHeight: Theme.fieldHeight
    radius: Theme.cardRadius
    color: Theme.sand

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 5
        spacing: 0

        Repeater {
            model: root.options.length

            Tappable {
                id: segment

                required property int index
                readonly property bool selected: index === root.current

                objectName: root.names[index] ?? "choice" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: label.implicitWidth + 44
                radius: 14
                text: root.options[index] ?? ""
                Accessible.role: Accessible.RadioButton
                Accessible.checked: selected
                onClicked: root.picked(index)

                Rectangle {
                    anchors.fill: parent
                    radius: segment.radius
                    color: segment.selected ? Theme.blue : segment.hovered ? Theme.glint : "transparent"
                }
                IconText {
                    id: label

                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, segment.width - Theme.margin)
                    text: segment.text
                    icon: root.icons[segment.index] ?? ""
                    size: 22
                    weight: Font.ExtraBold
                    upper: true
                    color: segment.selected ? Theme.white : Theme.slate
                }
            }
        }
    }
}
