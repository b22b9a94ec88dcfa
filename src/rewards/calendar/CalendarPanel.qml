pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

Panel {
    id: root

    objectName: "calendar"

    DecemberCalendar {
        id: calendar
    }
    WindowFrame {
        picture: "rewards/gift"
        title: Labels.more.advent_calendar
        closeText: Labels.more.close
        onCloseClicked: root.close()

        extras: IconButton {
            objectName: "toggleInfo"
            Layout.preferredWidth: 72
            Layout.preferredHeight: 66
            icon: "info"
            text: Labels.infos
            onClicked: calendar.toggleInfo()
        }

        RowLayout {
            objectName: "calendarRoot"
            anchors.fill: parent
            visible: calendar.calendarRoot
            spacing: Theme.margin

            Card {
                Layout.preferredWidth: 400
                Layout.fillHeight: true
                padding: 6

                ColumnLayout {
                    anchors.fill: parent
                    anchors.bottomMargin: Theme.gap
                    spacing: 4

                    Picture {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        crop: true
                        radius: Theme.pictureRadius
                        name: "rewards/winter"

                        Rectangle {
                            x: Theme.margin
                            y: Theme.margin
                            width: 96
                            height: 100
                            radius: Theme.pictureRadius
                            color: Theme.white

                            Rectangle {
                                width: parent.width
                                height: 28
                                radius: parent.radius
                                color: Theme.red
                            }
                            Display {
                                objectName: "currentDay"
                                anchors.fill: parent
                                anchors.topMargin: 26
                                text: calendar.currentDay
                                size: 54
                                centered: true
                                shrink: true
                            }
                        }
                    }
                    Body {
                        Layout.fillWidth: true
                        Layout.margins: Theme.tight
                        text: Labels.claim_current_day
                        color: Theme.muted
                        centered: true
                    }
                    Display {
                        objectName: "remainingTime"
                        Layout.fillWidth: true
                        text: calendar.remainingTime
                        centered: true
                    }
                }
            }
            GridLayout {
                columns: 5
                rowSpacing: 10
                columnSpacing: 10

                Repeater {
                    model: calendar.days

                    CalendarDoor {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        onClicked: calendar.claimDay(entry.day)
                    }
                }
            }
        }
        Spinner {
            objectName: "calendarSpinner"
            anchors.centerIn: parent
            visible: calendar.calendarSpinner
        }
        EmptyNotice {
            anchors.fill: parent
            visible: !calendar.calendarRoot && !calendar.calendarSpinner
            picture: "rewards/gift"
            title: Labels.unknown_error
        }
    }
    InnerDialog {
        objectName: "info"
        open: calendar.info
        frameWidth: 900
        title: Labels.infos
        picture: "rewards/gift"
        onDismissed: calendar.toggleInfo()

        Body {
            objectName: "infoText"
            Layout.fillWidth: true
            text: Labels.more.calendar_rules
        }
    }
}
