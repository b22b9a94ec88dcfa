pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

// Its state tells the overview how much room to leave it.
Item {
    id: root

    state: !screen.built ? "" : screen.own.part_id !== 0 ? "beside" : "alone"
    states: [
        State {
            name: "beside"
        },
        State {
            name: "alone"
        }
    ]

    PartnershipStatus {
        id: screen
    }
    Repeater {
        model: root.state === "beside" ? 1 : 0

        MembershipCard {
            anchors.fill: parent
            status: screen
        }
    }
    Repeater {
        model: root.state === "alone" ? 1 : 0

        RowLayout {
            objectName: "tabOpenNew"
            anchors.fill: parent
            spacing: Theme.margin

            Card {
                Layout.fillHeight: true
                Layout.preferredWidth: Math.round(root.width * 0.48)
                padding: 6

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    EmblemScene {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        picture: "base/partnership"
                        share: 1.3
                    }
                    ColumnLayout {
                        Layout.fillHeight: false
                        Layout.margins: Theme.margin
                        spacing: Theme.gap

                        Field {
                            id: partName

                            objectName: "partName"
                            icon: "groups"
                            placeholder: Labels.part_name
                            maximumLength: 30
                        }
                        Amount {
                            objectName: "no_part_price"
                            Layout.alignment: Qt.AlignHCenter
                            kind: "coin"
                            size: Theme.figureSize
                            weight: Font.ExtraBold
                            text: Labels.price + ": 100.000 " + Labels.currency
                        }
                        GameButton {
                            objectName: "createNewPart"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 88
                            icon: "flag"
                            text: Labels.open_new_part
                            onClicked: screen.createNewPart(partName.text)
                        }
                    }
                }
            }
            ColumnLayout {
                spacing: Theme.gap

                EntryList {
                    objectName: "invitations"
                    status: screen
                    request: false
                }
                EntryList {
                    objectName: "requests"
                    status: screen
                    request: true
                }
            }
        }
    }
}
