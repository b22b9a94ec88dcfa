pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The strip across the top of the game scene, and the side bar that drops from it. It fills the canvas.
Item {
    id: root

    readonly property headerView view: screen.view

    objectName: "header"
    anchors.fill: parent
    visible: view.shown

    HeaderScreen {
        id: screen
    }
    Item {
        id: drawer

        anchors.fill: parent
        opacity: screen.openedSideBar ? 1 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.pressDuration
            }
        }

        // Made only while it is open, so that the game scene need not wait for it.
        Repeater {
            model: drawer.opacity > 0 ? 1 : 0

            SideBar {
                anchors.fill: parent
                header: screen
                Component.onCompleted: forceActiveFocus()
            }
        }
    }
    Rectangle {
        y: Theme.headerHeight
        width: root.width
        height: 6
        color: Theme.shadow
    }
    Rectangle {
        width: root.width
        height: Theme.headerHeight
        color: Theme.ink

        InputShield {
        }
        Rectangle {
            y: parent.height - height
            width: parent.width
            height: 4
            color: Theme.amber
        }
    }
    RowLayout {
        x: 18
        width: root.width - 2 * x
        height: Theme.headerHeight - 4
        spacing: Theme.margin

        Tappable {
            objectName: "OpenProfile"
            Layout.fillWidth: true
            Layout.maximumWidth: 320
            Layout.preferredHeight: 70
            Layout.preferredWidth: 320
            text: Labels.more.own_profile
            onClicked: screen.openOwnProfile()

            Rectangle {
                width: 70
                height: 70
                radius: 14
                color: Theme.amber

                Avatar {
                    anchors.centerIn: parent
                    code: root.view.avatar
                    size: 64
                    radius: 11
                }
            }
            Strong {
                objectName: "headerUsername"
                x: 84
                width: parent.width - x
                height: 36
                text: root.view.username
                color: Theme.white
                shrink: true
            }
            RowLayout {
                x: 84
                y: 38
                width: parent.width - x
                spacing: 14

                Strong {
                    objectName: "headerLevel"
                    text: root.view.level
                    size: Theme.captionSize
                    color: Theme.amber
                }
                Bar {
                    objectName: "levelSlide"
                    Layout.preferredHeight: 16
                    value: root.view.levelSlide
                    tone: Theme.amber
                    color: Theme.night
                }
            }
        }
        Spacer {
        }
        HeaderPill {
            Layout.preferredWidth: 196
            picture: "icons/coin"
            tooltipName: "tooltipMoney"
            change: root.view.tooltipMoney

            Figure {
                objectName: "headerMoney"
                anchors.fill: parent
                text: root.view.money
                color: Theme.white
                shrink: true
            }
        }
        HeaderPill {
            Layout.preferredWidth: 244
            picture: "icons/gem"
            tooltipName: "tooltipDiamonds"
            change: root.view.tooltipDiamonds
            plusName: "openPremium"
            plusText: Labels.premium
            onPlusClicked: Entries.openPremium()

            Figure {
                id: diamonds

                objectName: "headerDiamonds"
                width: parent.width - unit.width - 5
                height: parent.height
                text: root.view.diamonds
                color: Theme.white
                shrink: true
            }
            Strong {
                id: unit

                x: diamonds.contentWidth + 5
                y: 17
                text: Labels.diamonds
                size: Theme.captionSize
                color: "#C9B0FF"
            }
        }
        HeaderPill {
            Layout.preferredWidth: 316
            picture: "icons/clock"
            plusName: "openClockPoints"
            plusText: Labels.clock_points
            onPlusClicked: Entries.openClockPoints()

            Strong {
                id: clocks

                objectName: "headerClocks"
                y: 3
                text: root.view.clockText
                size: Theme.captionSize
                color: Theme.white
            }
            Caption {
                objectName: "headerNextPoint"
                x: clocks.width + Theme.tight
                y: 3
                width: parent.width - x
                height: clocks.height
                horizontalAlignment: Text.AlignRight
                text: root.view.nextPoint
                color: Theme.mist
                shrink: true
            }
            SegmentBar {
                objectName: "clockSlide"
                y: 31
                width: parent.width
                height: 13
                value: root.view.clock
                total: root.view.mostClocks
                color: Theme.slate
            }
        }
        Tappable {
            objectName: "onlineNr"
            Layout.preferredHeight: 60
            Layout.preferredWidth: 104
            text: root.view.online + " ONLINE"
            onClicked: Entries.openOnlinePlayers()

            IconText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                text: root.view.online
                icon: "circle"
                iconSize: 14
                iconColor: Theme.lime
                spacing: 5
                color: Theme.white
                weight: Font.ExtraBold
            }
            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 31
                text: "ONLINE"
                color: Theme.mist
            }
        }
        HeaderButton {
            objectName: "adventCalendar"
            visible: root.view.adventCalendar
            kind: "danger"
            icon: "card_giftcard"
            text: Labels.more.advent_calendar
            onClicked: Entries.openCalendar()
        }
        HeaderButton {
            objectName: "openMessages"
            icon: "email"
            text: Labels.private_messages
            badge: root.view.messagesNr
            onClicked: Entries.openPrivateMessages()
        }
        HeaderButton {
            objectName: "openNotifications"
            icon: "notifications"
            text: Labels.notifications
            badge: root.view.notificationsNr
            onClicked: Entries.openNotifications()
        }
        HeaderButton {
            objectName: "toggleSideBar"
            kind: "primary"
            icon: screen.openedSideBar ? "close" : "menu"
            text: Labels.more.main_menu
            onClicked: screen.toggleSideBar()
        }
    }

    component HeaderButton: IconButton {
        Layout.preferredHeight: 66
        Layout.topMargin: 4
        kind: "slate"
        iconSize: 40
    }
}
