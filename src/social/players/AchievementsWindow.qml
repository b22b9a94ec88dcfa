pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Panel {
    id: root

    objectName: "achievementsWindow"

    Achievements {
        id: record
    }
    WindowFrame {
        maximumHeight: 900
        picture: "rewards/reputation"
        title: Labels.achievements
        closeText: Labels.more.close
        onCloseClicked: root.close()

        GridLayout {
            anchors.fill: parent
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            opacity: record.loading ? 0.35 : 1

            Repeater {
                model: record.rows

                Card {
                    id: row

                    required property eachAchievement entry
                    required property int index

                    objectName: entry.kind
                    Layout.columnSpan: index === 0 ? 2 : 1
                    Layout.preferredWidth: 100
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    padding: Theme.gap

                    GridLayout {
                        anchors.fill: parent
                        anchors.rightMargin: Theme.gap
                        columns: 3
                        columnSpacing: Theme.margin
                        rowSpacing: 0

                        Picture {
                            Layout.rowSpan: 3
                            name: "achievements/" + row.entry.kind
                            size: 124
                        }
                        Figure {
                            Layout.fillWidth: true
                            text: row.entry.title
                            shrink: true
                        }
                        Chip {
                            objectName: "level"
                            opacity: row.entry.level === "" ? 0 : 1
                            icon: "military_tech"
                            text: Labels.level + " " + row.entry.level
                            tone: Theme.amber
                            solid: true
                        }
                        Bar {
                            objectName: "progress"
                            Layout.columnSpan: 2
                            value: row.entry.progress
                        }
                        Body {
                            objectName: "value"
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            text: row.entry.value
                            color: Theme.muted
                            shrink: true
                        }
                    }
                }
            }
        }
        ListStatus {
            loading: record.loading
        }
    }
}
