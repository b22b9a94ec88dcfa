import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

ColumnLayout {
    id: root

    required property eachAuction contract

    spacing: 0

    InfoRow {
        objectName: "win"
        Layout.preferredHeight: 40
        picture: "icons/coin"
        caption: Labels.win
        value: root.contract.win
        tone: Theme.green
        divider: false
    }
    InfoRow {
        objectName: "penalty"
        Layout.preferredHeight: 40
        icon: "report"
        iconColor: Theme.red
        caption: Labels.penalty
        value: root.contract.penalty
        tone: Theme.red
        divider: false
    }
}
