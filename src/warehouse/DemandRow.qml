import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Warehouse

CargoRow {
    id: root

    required property eachCompanyDepositTransport entry

    signal findClicked

    objectName: "demand"
    logo: entry.logo
    cargo: entry.cargo
    caption: entry.price
    fragile: entry.fragile
    danger: entry.danger
    loadPicture: entry.loadPicture

    Column {
        Layout.preferredWidth: 346
        spacing: Theme.tight

        Figure {
            objectName: "supply"
            text: root.entry.supply
        }
        Bar {
            objectName: "progressBar"
            width: 346
            value: root.entry.progress
        }
    }
    GameButton {
        objectName: enabled ? "findSupplier" : "cannotLoad"
        Layout.preferredWidth: 280
        Layout.preferredHeight: 96
        enabled: root.entry.needed
        icon: enabled ? "travel_explore" : "check"
        text: enabled ? Labels.find_supplier : Labels.not_needed
        onClicked: root.findClicked()
    }
}
