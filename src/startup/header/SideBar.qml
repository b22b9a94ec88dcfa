pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The menu below the header's right end. Any choice closes it, and so does a tap beside it.
FocusScope {
    id: root

    required property HeaderScreen header

    objectName: "sidebar"
    Keys.onEscapePressed: header.pressCloseSideBar()

    Rectangle {
        anchors.fill: parent
        color: Theme.dim

        InputShield {
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.header.pressCloseSideBar()
        }
    }
    Rectangle {
        x: root.width - width - Theme.margin
        y: Theme.headerHeight - radius
        width: 600
        height: radius + menu.height + 2 * Theme.margin + 4
        radius: Theme.windowRadius
        color: Theme.ink

        InputShield {
        }
        GridLayout {
            id: menu

            x: Theme.margin
            y: parent.radius + Theme.margin + 4
            width: parent.width - 2 * x
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Entry {
                objectName: "openLeaderboard"
                icon: "leaderboard"
                tone: Theme.amber
                text: Labels.leaderboard
                onChosen: Entries.openLeaderboard()
            }
            Entry {
                objectName: "openAchievements"
                icon: "emoji_events"
                tone: Theme.lime
                text: Labels.achievements
                onChosen: Entries.openAchievements()
            }
            Entry {
                objectName: "openAvatars"
                icon: "face"
                tone: Theme.aqua
                text: Labels.avatars
                onChosen: Entries.openAvatars()
            }
            Entry {
                objectName: "openSettings"
                icon: "settings"
                text: Labels.settings
                onChosen: Entries.openSettings()
            }
            Entry {
                objectName: "askForTicket"
                icon: "support_agent"
                text: Labels.contact_us
                onChosen: root.header.askForTicket()
            }
            Entry {
                objectName: "goToFacebook"
                icon: "public"
                text: Labels.more.community
                onChosen: root.header.goToFacebook()
            }
            Caption {
                Layout.columnSpan: 3
                Layout.leftMargin: 4
                Layout.topMargin: 4
                text: Labels.more.coming_soon
                color: Theme.mist
                upper: true
            }
            Repeater {
                model: ["train", "ship", "airplane"]

                Tappable {
                    id: announcement

                    required property int index
                    required property string modelData

                    objectName: "announce_" + modelData
                    Layout.fillWidth: true
                    Layout.preferredHeight: 120
                    Layout.preferredWidth: 1
                    text: Labels.more["extension_" + modelData]
                    onClicked: {
                        Panels.open("Startup/ExtensionAnnouncement", {
                                "type": index
                            });
                        root.header.pressCloseSideBar();
                    }

                    Picture {
                        anchors.fill: parent
                        name: "announcements/" + announcement.modelData
                        crop: true
                        radius: Theme.buttonRadius
                        opacity: announcement.hovered ? 0.85 : 1
                    }
                }
            }
            GameButton {
                objectName: "openRelease"
                Layout.columnSpan: 3
                Layout.fillWidth: true
                visible: root.header.view.releaseAhead
                kind: "slate"
                icon: "rocket_launch"
                text: Labels.more.new_world
                onClicked: {
                    root.header.openRelease();
                    root.header.pressCloseSideBar();
                }
            }
            GameButton {
                objectName: "quit"
                Layout.columnSpan: 3
                Layout.fillWidth: true
                Layout.topMargin: Theme.tight
                kind: "danger"
                icon: "power_settings_new"
                text: Labels.exit_game
                onClicked: root.header.quit()
            }
        }
    }

    component Entry: Tappable {
        id: entry

        property alias icon: tile.icon
        property color tone: Theme.sky

        signal chosen

        Layout.fillWidth: true
        Layout.preferredHeight: 140
        Layout.preferredWidth: 1
        onClicked: {
            chosen();
            root.header.pressCloseSideBar();
        }

        Rectangle {
            anchors.fill: parent
            radius: entry.radius
            color: entry.hovered ? Qt.lighter(Theme.slate, 1.25) : Theme.slate
        }
        IconTile {
            id: tile

            anchors.horizontalCenter: parent.horizontalCenter
            y: entry.pressed ? 20 : 16
            size: 68
            color: entry.tone
        }
        Strong {
            x: 6
            y: 88
            width: entry.width - 2 * x
            height: 48
            text: entry.text
            size: Theme.captionSize
            color: Theme.white
            upper: true
            fit: true
            centered: true
        }
    }
}
