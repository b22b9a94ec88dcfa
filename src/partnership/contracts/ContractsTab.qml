pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

ColumnLayout {
    id: root

    readonly property bool showsLog: tab.logType !== ""
    readonly property var logTypes: ["all", "loads", "unloads", "discounts", "contracts", "settings"]
    readonly property var logIcons: ["receipt_long", "upload", "download", "sell", "assignment", "settings"]

    spacing: Theme.gap

    PartnershipContracts {
        id: tab
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.margin

        Title {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.tight
            visible: !root.showsLog
            text: Labels.contracts
        }
        // Made when the log is shown, as most visits look only at the contracts.
        Repeater {
            model: root.showsLog ? 1 : 0

            Choice {
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                options: [Labels.all, Labels.loads, Labels.unloads, Labels.discounts, Labels.contracts, Labels.settings]
                icons: root.logIcons
                names: root.logTypes.map(type => "logs_" + type)
                current: root.logTypes.indexOf(tab.logType)
                onPicked: index => tab.getPartnershipLogs(root.logTypes[index])
            }
        }
        GameButton {
            objectName: root.showsLog ? "contractsButton" : "logsButton"
            Layout.preferredWidth: 260
            Layout.preferredHeight: 60
            kind: "secondary"
            icon: root.showsLog ? "assignment" : "receipt_long"
            text: root.showsLog ? Labels.contracts : Labels.log
            onClicked: root.showsLog ? tab.getPartnershipContracts() : tab.getPartnershipLogs("all")
        }
    }
    RowsView {
        objectName: "contracts"
        visible: !root.showsLog
        model: tab.contracts
        loading: tab.loading
        emptyPicture: "workshop/contract"
        emptyTitle: Labels.no_contracts

        delegate: ContractRow {
            width: ListView.view.width
        }
    }
    RowsView {
        objectName: "logs"
        visible: root.showsLog
        model: tab.logs
        loading: tab.loading
        emptyPicture: "empty/search"

        delegate: Card {
            id: row

            required property eachPartLog entry

            objectName: "eachPartLog"
            width: ListView.view.width
            height: 84
            padding: Theme.gap

            RowLayout {
                anchors.fill: parent
                spacing: Theme.margin

                IconTile {
                    icon: root.logIcons[root.logTypes.indexOf(tab.logType)] ?? ""
                    color: Theme.slate
                    size: 52
                }
                Body {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: row.entry.text
                    fit: true
                }
                Chip {
                    objectName: "date"
                    visible: text !== ""
                    icon: "schedule"
                    text: row.entry.date
                }
            }
        }
    }
}
