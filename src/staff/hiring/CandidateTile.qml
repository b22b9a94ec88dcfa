import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

Card {
    id: root

    required property employeeCard person

    signal hired

    objectName: "candidate"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.tight

        Title {
            objectName: "name"
            Layout.fillWidth: true
            text: root.person.name
            size: Theme.figureSize
            shrink: true
        }
        RowLayout {
            spacing: Theme.gap

            Portrait {
                name: root.person.portrait
                size: 148
            }
            ColumnLayout {
                spacing: 2

                Stars {
                    Layout.bottomMargin: Theme.margin
                    value: root.person.rating
                    size: 32
                }
                Caption {
                    Layout.fillWidth: true
                    text: Labels.wage
                    shrink: true
                }
                Strong {
                    objectName: "wage"
                    Layout.fillWidth: true
                    text: root.person.wage
                    shrink: true
                }
            }
        }
        GameButton {
            objectName: "hire"
            Layout.fillWidth: true
            text: Labels.hire
            icon: "person_add"
            onClicked: root.hired()
        }
    }
}
