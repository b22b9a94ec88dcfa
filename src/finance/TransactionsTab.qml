import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Finance

RowsView {
    objectName: "transactions"
    anchors.fill: parent
    model: history.rows
    loading: history.loading
    emptyPicture: "finance/tax"
    emptyTitle: Labels.more.no_transactions

    MoneyTransactions {
        id: history
    }

    delegate: Card {
        id: row

        required property eachTransaction entry
        readonly property color tone: entry.spent ? Theme.red : Theme.green

        objectName: "eachTransaction"
        width: ListView.view.width
        height: 88
        padding: Theme.gap

        RowLayout {
            anchors.fill: parent
            spacing: Theme.margin

            IconTile {
                objectName: "icon"
                size: 64
                icon: row.entry.spent ? "trending_down" : "trending_up"
                color: row.tone
            }
            ColumnLayout {
                spacing: 0

                Strong {
                    objectName: "reason"
                    Layout.fillWidth: true
                    text: row.entry.reason
                    shrink: true
                }
                IconText {
                    objectName: "date"
                    visible: text !== ""
                    icon: "schedule"
                    text: row.entry.date
                    size: Theme.captionSize
                    color: Theme.muted
                }
            }
            Caption {
                objectName: "before"
                Layout.preferredWidth: 200
                text: row.entry.before
                centered: true
            }
            Well {
                Layout.preferredWidth: 290
                Layout.fillHeight: true
                padding: Theme.tight
                color: Theme.tint(row.tone)

                Figure {
                    objectName: "actual"
                    anchors.fill: parent
                    text: row.entry.actual
                    color: row.tone
                    centered: true
                    shrink: true
                }
            }
            Caption {
                objectName: "after"
                Layout.preferredWidth: 200
                text: row.entry.after
                color: Theme.ink
                centered: true
            }
        }
    }
}
