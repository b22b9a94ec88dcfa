import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Partnership

// What a contract moves: the cargo, how much of it, and on which trailers.
ColumnLayout {
    id: root

    required property eachAuction contract

    spacing: 4

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.tight

        Figure {
            objectName: "cargo"
            Layout.fillWidth: true
            text: root.contract.cargo
            shrink: true
        }
        LicenceIcons {
            fragile: root.contract.fragile
            danger: root.contract.danger
            size: 32
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.tight

        IconText {
            objectName: "quantity"
            Layout.fillWidth: true
            picture: root.contract.loadPicture
            iconSize: 42
            text: root.contract.quantity
        }
        TrailerIcons {
            digits: root.contract.trailers
        }
    }
}
