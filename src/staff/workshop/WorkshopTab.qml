pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

// The workshop's three views: the list, a truck's details and the repair panel.
Item {
    id: root

    ServiceTrucks {
        id: trucks
    }
    RepairPanel {
        id: repair
    }
    ColumnLayout {
        anchors.fill: parent
        visible: trucks.details.id === 0
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            implicitHeight: 80
            padding: Theme.tight

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                spacing: Theme.wide

                IconText {
                    Layout.rightMargin: Theme.wide
                    text: Labels.filters
                    icon: "filter_alt"
                    iconColor: Theme.blue
                    color: Theme.muted
                    weight: Font.ExtraBold
                    upper: true
                }
                Repeater {
                    model: ["Home", "Away", "Repairs", "Revision"]

                    TickBox {
                        required property int index
                        required property string modelData

                        objectName: modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: [Labels.home, Labels.away, Labels.repairs, Labels.revision][index].toUpperCase()
                        checked: trucks.filters[index]
                        onToggled: trucks.applyChanges(index)
                    }
                }
            }
        }
        RowsView {
            objectName: "workshopList"
            model: trucks.rows
            emptyPicture: "base/service"
            emptyTitle: Labels.no_service_trucks

            delegate: ServiceTruckRow {
                width: ListView.view.width
                onDetailsClicked: trucks.printTruckDetails(entry.id)
            }
        }
    }
    Repeater {
        model: trucks.details.id === 0 ? 0 : 1

        ServiceTruckDetails {
            width: root.width
            height: root.height
            visible: !repair.open
            workshop: trucks
            onPartPicked: part => repair.openRepairPanel(truck.id, part)
            onRevisionClicked: repair.openRevisionPanel(truck.id)
        }
    }
    Repeater {
        model: repair.open ? 1 : 0

        RepairView {
            width: root.width
            height: root.height
            panel: repair
            truck: trucks.details
        }
    }
}
