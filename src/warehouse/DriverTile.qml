import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Warehouse

StripTile {
    id: root

    required property eachDriverForCityTruck entry

    objectName: "driverSupplier" + entry.id
    width: 210
    text: entry.name
    selected: entry.selected

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        spacing: 4

        Portrait {
            Layout.alignment: Qt.AlignHCenter
            size: Math.min(150, root.height - 112)
            name: root.entry.portrait
            energy: root.entry.energy
        }
        Caption {
            Layout.fillWidth: true
            text: root.entry.name
            color: Theme.ink
            centered: true
            shrink: true
        }
        Stars {
            Layout.alignment: Qt.AlignHCenter
            value: root.entry.rating
            size: 22
        }
    }
    IconTile {
        objectName: "worksIndicator"
        anchors.right: parent.right
        size: 34
        round: true
        icon: root.entry.works ? "check" : "close"
        color: root.entry.works ? Theme.green : Theme.red
    }
}
