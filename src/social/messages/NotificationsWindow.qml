pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

Panel {
    id: root

    objectName: "notificationsWindow"

    Notifications {
        id: news
    }
    WindowFrame {
        maximumWidth: 1200
        picture: "social/bell"
        title: Labels.notifications.toUpperCase()
        closeText: Labels.more.close
        onCloseClicked: root.close()

        RowsView {
            id: view

            anchors.fill: parent
            model: news.rows
            loading: news.loading
            emptyPicture: "social/bell"
            emptyTitle: Labels.more.no_notifications

            delegate: Card {
                id: row

                required property eachNotification entry

                objectName: "eachNotification"
                width: view.width
                padding: Theme.gap
                color: entry.unread ? Qt.rgba(0.8, 0, 0, 0.6) : Theme.white
                // The lip would show through the red.
                lip: entry.unread ? 0 : 4

                RowLayout {
                    width: parent.width
                    spacing: Theme.margin

                    Picture {
                        name: row.entry.unread ? "social/bell" : "social/bell?grey=1"
                        size: 64
                    }
                    Body {
                        Layout.fillWidth: true
                        text: row.entry.text
                    }
                    Chip {
                        objectName: "date"
                        visible: text !== ""
                        icon: "schedule"
                        text: row.entry.date
                        solid: row.entry.unread
                    }
                }
            }
        }
    }
}
