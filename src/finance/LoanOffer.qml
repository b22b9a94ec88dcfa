pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Finance

// The terms, the amount wanted and what it would cost each day.
ColumnLayout {
    id: root

    required property AccountancyBank teller

    spacing: Theme.margin

    RowLayout {
        spacing: Theme.margin

        Repeater {
            model: root.teller.days

            CardButton {
                id: term

                required property int modelData

                objectName: "days" + modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 200
                Layout.preferredHeight: 170
                text: modelData + " " + Labels.days
                selected: root.teller.daysSelected === modelData
                onClicked: root.teller.selectDay(modelData)

                Column {
                    anchors.centerIn: parent
                    width: parent.width
                    spacing: Theme.tight

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 96
                        name: term.selected ? "finance/calendar" : "finance/calendar?grey=1"
                    }
                    Title {
                        width: parent.width
                        text: term.text
                        color: term.selected ? Theme.ink : Theme.muted
                        centered: true
                        shrink: true
                    }
                }
            }
        }
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: Theme.wide

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 104

                Body {
                    objectName: "loan_info"
                    anchors.fill: parent
                    text: root.teller.loan_info
                    fit: true
                }
            }
            RowLayout {
                Layout.fillHeight: false
                Layout.preferredHeight: 40

                Strong {
                    Layout.fillWidth: true
                    text: Labels.enter_amount
                }
                Chip {
                    objectName: "overMoneyWarning"
                    visible: root.teller.overMoney
                    icon: "warning"
                    text: Labels.more.over_loan_limit
                    tone: Theme.red
                }
            }
            Field {
                objectName: "amount"
                picture: "icons/coin"
                placeholder: Labels.enter_amount
                text: root.teller.amount
                maximumLength: 9
                inputMethodHints: Qt.ImhDigitsOnly
                onTextEdited: root.teller.amount = text
            }
            RowLayout {
                Layout.fillHeight: false
                Layout.topMargin: Theme.tight
                spacing: Theme.margin

                Figure {
                    objectName: "loan_rate"
                    Layout.fillWidth: true
                    text: root.teller.loan_rate
                    color: Theme.blue
                    shrink: true
                }
                GameButton {
                    objectName: "getLoan"
                    Layout.preferredWidth: 360
                    Layout.preferredHeight: Theme.touchSize
                    icon: "account_balance"
                    text: Labels.get_loan
                    busy: root.teller.sending
                    onClicked: root.teller.getLoan()
                }
            }
        }
    }
}
