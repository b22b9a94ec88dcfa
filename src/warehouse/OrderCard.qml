import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Warehouse

// The company that a truck will be sent to, the figures of the trip and the button that sends it.
Card {
    id: root

    required property orderView order
    property alias title: heading.text
    property alias role: role.text
    property alias ratioCaption: ratio.caption
    // Further rows of figures.
    default property alias facts: more.data

    signal backClicked
    signal sendClicked

    Layout.preferredWidth: 560
    Layout.fillHeight: true
    padding: 20

    content: ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        StepHeading {
            id: heading

            onBackClicked: root.backClicked()
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 136
            Layout.maximumHeight: 220

            RowLayout {
                anchors.fill: parent
                spacing: Theme.margin

                Picture {
                    objectName: "companyLogo"
                    size: 108
                    name: root.order.logo
                }
                ColumnLayout {
                    Layout.fillHeight: false
                    spacing: 2

                    Caption {
                        id: role

                        Layout.fillWidth: true
                        shrink: true
                    }
                    Figure {
                        objectName: "city"
                        Layout.fillWidth: true
                        text: root.order.city
                        shrink: true
                    }
                    IconText {
                        Layout.fillWidth: true
                        picture: root.order.loadPicture
                        iconSize: 34
                        text: root.order.cargo
                    }
                }
            }
        }
        ColumnLayout {
            spacing: 0

            FactRow {
                id: ratio

                objectName: "ratio"
                icon: "donut_large"
                value: root.order.ratio.text
                tone: root.order.ratio.high ? Theme.green : root.order.ratio.low ? Theme.red : Theme.ink
            }
            FactRow {
                objectName: "distance"
                icon: "route"
                caption: Labels.more.trip_distance
                value: root.order.distance
            }
            ColumnLayout {
                id: more

                spacing: 0
            }
            FactRow {
                objectName: "reward"
                picture: "icons/coin"
                caption: Labels.more.trip_revenue
                value: root.order.reward
                size: Theme.figureSize
                tone: Theme.green
                divider: false
            }
        }
        GameButton {
            objectName: enabled ? "send" : "cannotSend"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchSize
            enabled: root.order.sendable
            icon: "local_shipping"
            text: Labels.send
            onClicked: root.sendClicked()
        }
    }
}
