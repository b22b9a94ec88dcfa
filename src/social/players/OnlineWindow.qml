pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Panel {
    id: root

    objectName: "onlineWindow"

    OnlineUsers {
        id: online
    }
    WindowFrame {
        maximumWidth: 820
        picture: "start/world"
        title: Labels.more.online_players
        closeText: Labels.more.close
        onCloseClicked: root.close()

        RowsView {
            id: view

            objectName: "list"
            anchors.fill: parent
            model: online.rows
            loading: online.loading
            emptyPicture: "empty/search"

            delegate: Item {
                id: row

                required property eachOnlineUser entry
                readonly property bool title: entry.pos === ""
                readonly property color tone: entry.recent ? Theme.green : Theme.muted

                width: view.width
                height: title ? 48 : 84

                IconText {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.tight
                    visible: row.title
                    icon: "schedule"
                    text: row.entry.username
                    size: Theme.figureSize
                    color: row.tone
                }
                CardButton {
                    objectName: "eachOnlineUser"
                    anchors.fill: parent
                    visible: !row.title
                    padding: Theme.tight
                    text: row.entry.username
                    onClicked: Entries.openProfile(row.entry.user_id)

                    RowLayout {
                        anchors.fill: parent
                        anchors.rightMargin: Theme.margin
                        spacing: Theme.margin

                        Strong {
                            Layout.preferredWidth: 56
                            text: row.entry.pos
                            color: Theme.muted
                            shrink: true
                            centered: true
                        }
                        Avatar {
                            code: row.entry.avatar
                            size: 64
                        }
                        Figure {
                            Layout.fillWidth: true
                            text: row.entry.username
                            shrink: true
                        }
                        Rectangle {
                            implicitWidth: 20
                            implicitHeight: 20
                            radius: 10
                            color: row.entry.recent ? Theme.lime : Theme.sand
                        }
                    }
                }
            }
        }
    }
}
