pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// A heading and its worlds; nothing at all without worlds.
ColumnLayout {
    id: root

    property alias heading: label.text
    property alias worlds: repeater.model
    property string kind

    signal chosen(int id)

    visible: repeater.count > 0
    spacing: Theme.gap

    Strong {
        id: label

        Layout.fillWidth: true
        Layout.leftMargin: 4
    }
    Repeater {
        id: repeater

        Card {
            id: row

            required property worldRow entry

            objectName: "world" + entry.id
            Layout.fillWidth: true
            Layout.preferredHeight: 176

            RowLayout {
                anchors.fill: parent
                spacing: Theme.margin

                Picture {
                    name: row.entry.special ? "start/world_speed" : "start/world"
                    size: 140
                }
                ColumnLayout {
                    Layout.fillHeight: false
                    Layout.leftMargin: Theme.tight

                    Display {
                        Layout.fillWidth: true
                        text: row.entry.name
                        shrink: true
                    }
                    Chip {
                        Layout.maximumWidth: 380
                        visible: row.entry.special && text !== ""
                        icon: "bolt"
                        tone: Theme.violet
                        text: row.entry.title
                    }
                }
                IconButton {
                    objectName: "openInfo"
                    Layout.preferredHeight: 88
                    Layout.preferredWidth: 88
                    visible: row.entry.special
                    kind: "quiet"
                    icon: "info"
                    text: Labels.infos
                    onClicked: Panels.open("Startup/WorldInfo", {
                            "title": row.entry.title,
                            "text": row.entry.description
                        })
                }
                GameButton {
                    objectName: "openWorld"
                    Layout.preferredHeight: 88
                    Layout.preferredWidth: 236
                    kind: root.kind
                    icon: "play_arrow"
                    text: Labels.more.play_world
                    onClicked: root.chosen(row.entry.id)
                }
            }
        }
    }
}
