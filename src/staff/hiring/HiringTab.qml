pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

// The candidates, followed by a word on the market and the way to the direct hire.
Item {
    id: root

    required property HiringList market
    property string picture
    readonly property int rows: height > 900 ? 3 : 2
    readonly property int columns: rows === 3 && width < 1700 ? 3 : 4
    readonly property real tileWidth: Math.floor((width + Theme.gap) / columns) - Theme.gap
    readonly property real tileHeight: Math.floor((height + Theme.gap) / rows) - Theme.gap

    Spinner {
        objectName: "spinner"
        anchors.fill: parent
        visible: root.market.loading
    }
    Scroller {
        anchors.fill: parent
        visible: !root.market.loading

        Grid {
            columns: root.columns
            spacing: Theme.gap

            Repeater {
                model: root.market.offers

                CandidateTile {
                    required property employeeCard modelData

                    width: root.tileWidth
                    height: root.tileHeight
                    person: modelData
                    onHired: root.market.hire(person.code)
                }
            }
            Card {
                objectName: "nextJobInfo"
                width: root.tileWidth
                height: root.tileHeight
                color: Theme.mix(Theme.white, Theme.blue, 0.08)

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.tight

                    Picture {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        name: root.picture
                    }
                    Body {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 120
                        text: Labels.more.candidates_info
                        color: Theme.slate
                        centered: true
                        fit: true
                    }
                }
            }
            Card {
                objectName: "hireDirectlyInfo"
                width: root.tileWidth
                height: root.tileHeight
                color: Theme.mix(Theme.white, Theme.violet, 0.1)

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.tight

                    Picture {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        name: "workshop/contract"
                    }
                    Title {
                        Layout.fillWidth: true
                        text: Labels.direct_hire
                        centered: true
                        shrink: true
                    }
                    GameButton {
                        objectName: "hireDirectly"
                        Layout.fillWidth: true
                        text: Labels.hire_using_krz
                        kind: "premium"
                        picture: "icons/gem"
                        onClicked: Entries.openDirectHire()
                    }
                }
            }
        }
    }
}
