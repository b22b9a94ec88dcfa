import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

Panel {
    id: root

    property GarageTrucks garage
    property int truckModel
    property string truckPaint
    property int trailerType

    objectName: "register_plate_panel"
    modal: true

    DialogFrame {
        title: Labels.register_plate_title
        closeText: Labels.more.close
        onCloseClicked: root.close()

        TruckPicture {
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            model: root.truckModel
            paint: root.truckPaint
            trailerType: root.trailerType
            backdrop: "city"

            Plate {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.gap
                width: 200
                height: 48
                text: plate.text
            }
        }
        Field {
            id: plate

            objectName: "new_register_plate"
            focus: true
            icon: "edit"
            placeholder: Labels.custom_plate
            onAccepted: root.garage.registerCustomPlate(text)
        }
        LinkButton {
            objectName: "get_random_plate"
            Layout.alignment: Qt.AlignHCenter
            text: Labels.get_random_plate
            onClicked: root.garage.getRandomPlate()
        }

        buttons: [
            GameButton {
                objectName: "custom_plate_cancel"
                kind: "quiet"
                text: Labels.cancel
                onClicked: root.close()
            },
            GameButton {
                objectName: "custom_plate_accept"
                kind: "premium"
                text: Labels.ok
                onClicked: root.garage.registerCustomPlate(plate.text)
            }
        ]
    }
}
