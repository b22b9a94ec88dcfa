pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

Panel {
    id: root

    objectName: "directHire"

    HireDirectly {
        id: form
    }
    WindowFrame {
        maximumWidth: 1240
        maximumHeight: 800
        picture: "workshop/contract"
        title: Labels.hire_directly.toUpperCase()
        closeText: Labels.more.close
        onCloseClicked: root.close()

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                HireChoice {
                    objectName: "male"
                    text: Labels.male
                    picture: Sprites.getManDriver(0)
                    selected: form.gender === "male"
                    onClicked: form.gender = "male"
                }
                HireChoice {
                    objectName: "female"
                    text: Labels.female
                    picture: Sprites.getWomanDriver(1)
                    selected: form.gender === "female"
                    onClicked: form.gender = "female"
                }
                Rectangle {
                    Layout.fillHeight: true
                    Layout.margins: Theme.tight
                    implicitWidth: 4
                    radius: 2
                    color: Theme.sand
                }
                HireChoice {
                    objectName: "driver"
                    text: Labels.driver
                    picture: "empty/drivers"
                    selected: form.type === "driver"
                    onClicked: form.type = "driver"
                }
                HireChoice {
                    objectName: "mechanic"
                    text: Labels.mechanic
                    picture: "empty/mechanics"
                    selected: form.type === "mechanic"
                    onClicked: form.type = "mechanic"
                }
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                Repeater {
                    model: [2, 3, 4, 5]

                    CardButton {
                        id: choice

                        required property int modelData

                        objectName: "rating" + modelData
                        Layout.fillWidth: true
                        implicitWidth: 1
                        implicitHeight: 104
                        text: Labels.more.staff_rating + " " + modelData
                        selected: form.rating === modelData
                        onClicked: form.rating = modelData

                        Stars {
                            anchors.centerIn: parent
                            value: choice.modelData
                            total: choice.modelData
                            size: choice.selected ? 50 : 38
                            opacity: choice.selected ? 1 : 0.4
                        }
                    }
                }
            }
            Card {
                Layout.fillWidth: true

                GridLayout {
                    width: parent.width
                    columns: 2
                    columnSpacing: Theme.margin
                    rowSpacing: Theme.tight

                    Field {
                        id: firstname

                        objectName: "firstname"
                        Layout.preferredWidth: 1
                        placeholder: Labels.job_name.toUpperCase()
                        icon: "badge"
                    }
                    Field {
                        id: surname

                        objectName: "surname"
                        Layout.preferredWidth: 1
                        placeholder: Labels.job_surname.toUpperCase()
                        icon: "badge"
                    }
                    Caption {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        text: Labels.random_name_info
                        centered: true
                    }
                }
            }
            GameButton {
                objectName: "hire"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 560
                implicitHeight: 88
                text: form.buttonText
                enabled: form.complete
                kind: "premium"
                picture: "icons/gem"
                onClicked: form.hire(firstname.text, surname.text)
            }
        }
    }
}
