import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Fleet

// A list to choose from, beside the truck that the choice is for.
ColumnLayout {
    id: root

    required property eachOwnTruck truck
    property alias title: heading.text
    property alias backName: heading.backName
    default property alias list: columns.data

    signal backClicked

    spacing: Theme.gap

    data: [
        PageHeading {
            id: heading

            onBackClicked: root.backClicked()
        },
        RowLayout {
            id: columns

            spacing: Theme.gap

            Card {
                Layout.preferredWidth: 480
                Layout.fillHeight: true
                padding: 6

                ColumnLayout {
                    anchors.fill: parent
                    anchors.bottomMargin: Theme.margin
                    spacing: Theme.gap

                    TruckPicture {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        model: root.truck.model
                        paint: root.truck.paint
                        backdrop: "city"
                    }
                    Title {
                        Layout.fillWidth: true
                        text: root.truck.name
                        centered: true
                    }
                    Stars {
                        Layout.alignment: Qt.AlignHCenter
                        value: root.truck.rating
                        size: 40
                    }
                }
            }
        }
    ]
}
