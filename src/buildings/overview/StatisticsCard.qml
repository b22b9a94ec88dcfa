pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Buildings

// A building's figures; before it is built, what it will be good for.
Card {
    id: root

    required property BuildingOverview overview
    property bool showsLevels: false
    readonly property int count: overview.statistics.count
    // Told by the window: a grid ignores a change of its columns that comes while it is being laid out.
    readonly property bool tall: Window.height > 0.7 * Window.width
    readonly property var tones: [Theme.slate, Theme.green, Theme.orange, Theme.blue]

    padding: 20

    ColumnLayout {
        objectName: "stats"
        anchors.fill: parent
        visible: root.overview.look.level > 0
        spacing: Theme.gap

        Figure {
            Layout.leftMargin: Theme.tight
            visible: !root.showsLevels
            text: Labels.details
            upper: true
        }
        Repeater {
            model: root.showsLevels ? 1 : 0

            LevelSteps {
                Layout.margins: Theme.tight
                look: root.overview.look
            }
        }
        GridLayout {
            id: grid

            columns: root.count > 6 && !root.tall ? 4 : root.count > 4 ? 3 : 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Repeater {
                model: root.overview.statistics

                StatTile {
                    required property statistic entry
                    required property int index

                    objectName: "stats_list"
                    Layout.fillHeight: true
                    // The last tile takes what is left of its row.
                    Layout.columnSpan: index === root.count - 1 ? grid.columns - index % grid.columns : 1
                    icon: entry.icon
                    tone: root.tones[index % root.tones.length]
                    value: entry.value
                    caption: entry.caption
                }
            }
        }
    }
    GridLayout {
        objectName: "lvl0"
        anchors.fill: parent
        visible: root.overview.look.level === 0
        columns: root.tall ? 1 : 2
        columnSpacing: Theme.margin

        Picture {
            Layout.alignment: Qt.AlignCenter
            name: root.overview.look.picture
            size: Math.round(root.tall ? root.height * 0.45 : root.width * 0.28)
        }
        ColumnLayout {
            spacing: Theme.tight

            Figure {
                Layout.fillWidth: true
                text: Labels.lvl0_warning
                centered: root.tall
            }
            Body {
                objectName: "lvl0_info"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.round(root.tall ? root.height * 0.55 : root.height) - 130
                verticalAlignment: Text.AlignTop
                text: root.overview.look.introduction
                color: Theme.muted
                centered: root.tall
                fit: true
            }
        }
    }
}
