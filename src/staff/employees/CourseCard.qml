import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

Card {
    id: root

    required property trainingCourse entry
    readonly property bool rating: entry.license === ""
    // A course that has the row to itself puts its picture beside its figures.
    property bool wide

    signal bought

    objectName: "upgrades_" + (rating ? "rating" : entry.license)

    GridLayout {
        anchors.fill: parent
        columns: root.wide ? 2 : 1
        rowSpacing: Theme.gap

        Well {
            Layout.preferredWidth: 200
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent

                Picture {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: root.rating ? 0 : Theme.wide
                    name: root.rating ? "workshop/diploma" : "icons/" + root.entry.license
                }
                Stars {
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.rating
                    value: root.entry.stars
                    size: root.wide ? 56 : 36
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            Layout.preferredWidth: 200
            Layout.margins: root.wide ? Theme.wide : 0
            spacing: root.wide ? Theme.wide : Theme.gap

            Figure {
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                text: root.entry.title
                centered: true
                shrink: true
            }
            Amount {
                objectName: "clocks"
                Layout.alignment: Qt.AlignHCenter
                kind: "clock"
                text: root.entry.clocks
            }
            Bar {
                value: root.entry.progress
                tone: root.entry.progress < 1 ? Theme.aqua : Theme.lime
            }
            Amount {
                objectName: "price"
                Layout.alignment: Qt.AlignHCenter
                kind: "coin"
                text: root.entry.price
            }
            GameButton {
                objectName: "upgrade"
                Layout.fillWidth: true
                text: Labels.more.start_course
                kind: root.entry.progress < 1 ? "secondary" : "primary"
                onClicked: root.bought()
            }
        }
    }
}
