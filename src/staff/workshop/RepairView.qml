pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

// The offers for a part or for the revision, beside the mechanics who can do the work.
RowLayout {
    id: root

    required property RepairPanel panel
    required property workshopTruck truck

    spacing: Theme.gap

    ColumnLayout {
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            implicitHeight: 108
            padding: Theme.tight

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.tight
                anchors.rightMargin: Theme.gap
                spacing: Theme.margin

                BackButton {
                    implicitWidth: 88
                    captioned: false
                    onClicked: root.panel.closeRepairPanel()
                }
                TruckPicture {
                    Layout.preferredWidth: 170
                    Layout.fillHeight: true
                    model: root.truck.model
                    paint: root.truck.paint
                    backdrop: "dock"
                }
                ColumnLayout {
                    spacing: 4

                    Strong {
                        objectName: "repair_truck_name"
                        Layout.fillWidth: true
                        text: root.truck.nameAndYear
                        shrink: true
                    }
                    Stars {
                        value: root.truck.rating
                    }
                }
                Title {
                    objectName: "repair_truck_part"
                    Layout.maximumWidth: 320
                    text: root.panel.partName
                    color: Theme.blue
                    shrink: true
                }
            }
        }
        RowLayout {
            spacing: Theme.gap

            Repeater {
                model: root.panel.offers

                OfferCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    picture: root.panel.picture
                    onOrdered: root.panel.order(entry.work)
                }
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 456
        spacing: Theme.tight

        IconText {
            Layout.fillWidth: true
            Layout.margins: 4
            text: Labels.mechanics
            icon: "engineering"
            iconColor: Theme.blue
            size: Theme.figureSize
            weight: Font.ExtraBold
        }
        RowsView {
            objectName: "workingMechanics"
            model: root.panel.mechanics
            emptyPicture: "empty/mechanics"
            emptyText: Labels.no_free_mechanics

            delegate: WorkingMechanicRow {
                width: ListView.view.width
                selected: root.panel.crew.includes(entry.id)
                onToggled: root.panel.toggleMechanic(entry.id)
            }
        }
    }
}
