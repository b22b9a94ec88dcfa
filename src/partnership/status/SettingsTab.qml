pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Partnership

Item {
    id: root

    readonly property partnershipStanding standing: settings.standing
    // These change only when their text does, so that a redraw leaves the fields alone.
    readonly property string name: settings.part_name
    readonly property string message: settings.profile_message

    PartnershipSettings {
        id: settings
    }
    Spinner {
        anchors.fill: parent
        visible: settings.loading
    }
    RowLayout {
        anchors.fill: parent
        visible: !settings.loading && !settings.deleteScreen
        enabled: root.standing.loaded
        spacing: Theme.margin

        PartnershipBanner {
            Layout.fillHeight: true
            Layout.preferredWidth: 400
            emblem: root.standing.emblem
            level: root.standing.level
            progress: root.standing.level_percent

            InfoRow {
                objectName: "budget"
                picture: "icons/coin"
                caption: Labels.budget + ":"
                value: root.standing.budget
                divider: true
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: 20

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    Strong {
                        text: Labels.part_name
                    }
                    Field {
                        objectName: "part_name"
                        placeholder: Labels.part_name
                        text: root.name
                        onTextEdited: settings.part_name = text
                    }
                    Strong {
                        text: Labels.profile_message
                    }
                    TextBox {
                        objectName: "profile_message"
                        Layout.fillHeight: true
                        placeholder: Labels.profile_message
                        text: root.message
                        onTextEdited: settings.profile_message = text
                    }
                    Toggle {
                        objectName: "receive_requests"
                        Layout.fillWidth: true
                        text: Labels.receive_requests
                        checked: settings.receive_requests
                        onToggled: on => settings.receive_requests = on
                    }
                }
            }
            GameButton {
                objectName: "deletePartButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 84
                visible: root.standing.owned
                kind: "danger"
                icon: "delete_forever"
                text: Labels.delete_part_button
                onClicked: settings.deleteScreen = true
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: 20

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.tight

                    Repeater {
                        model: [["fuelDiscount", Labels.discount_fuel, "refuel"], ["serviceDiscount", Labels.discount_service, "service"], ["trucksDiscount", Labels.discount_trucks, "truck"], ["membersDonations", Labels.members_donations, "money"], ["quitLimit", Labels.limit_part_quit, "clocks"]]

                        RowLayout {
                            id: row

                            required property var modelData
                            required property int index

                            spacing: Theme.gap

                            Picture {
                                name: "rewards/" + row.modelData[2]
                                size: 72
                            }
                            Body {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                text: row.modelData[1]
                                fit: true
                            }
                            DropDown {
                                objectName: row.modelData[0]
                                Layout.preferredWidth: 170
                                text: row.modelData[1]
                                options: settings.options(row.index)
                                current: settings.choices[row.index]
                                onPicked: index => settings.pick(row.index, index)
                            }
                        }
                    }
                }
            }
            GameButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 84
                icon: "save"
                text: Labels.save_settings
                busy: settings.saving
                onClicked: settings.saveSettings()
            }
        }
    }
    Repeater {
        model: settings.deleteScreen ? 1 : 0

        Card {
            objectName: "deleteScreen"
            anchors.fill: parent

            EmptyNotice {
                anchors.fill: parent
                picture: "prompts/reset"
                title: Labels.delete_part_button
                text: Labels.delete_part_warning

                GameButton {
                    objectName: "back"
                    kind: "secondary"
                    icon: "arrow_back"
                    text: Labels.back
                    onClicked: settings.deleteScreen = false
                }
                GameButton {
                    objectName: "askDeletePart"
                    kind: "danger"
                    icon: "delete_forever"
                    text: Labels.i_want_to_delete_part
                    busy: settings.saving
                    onClicked: settings.askDeletePart()
                }
            }
        }
    }
}
