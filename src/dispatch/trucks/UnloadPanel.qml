import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

Panel {
    id: root

    property alias truck: screen.truck

    objectName: "unloadPanel"

    Unload {
        id: screen

        onCloseRequested: root.close()
    }
    WindowFrame {
        maximumWidth: 1280
        maximumHeight: 660
        icon: "download"
        title: screen.result.cargo
        closeText: Labels.more.close
        onCloseClicked: root.close()

        GridLayout {
            anchors.fill: parent
            columns: 2
            rowSpacing: Theme.margin
            columnSpacing: Theme.margin

            ColumnLayout {
                Layout.preferredWidth: 1
                spacing: Theme.margin

                TruckPicture {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: screen.result.model
                    paint: screen.result.paint
                    trailerType: screen.result.trailerType
                    backdrop: "dock"

                    TrailerIcons {
                        objectName: "trailer"
                        x: Theme.gap
                        y: Theme.gap
                        size: 54
                        digits: screen.result.trailerType || ""
                    }
                }
                Card {
                    Layout.fillWidth: true
                    padding: 4

                    RowLayout {
                        anchors.fill: parent
                        spacing: Theme.margin

                        StatTile {
                            objectName: "moneyReceived"
                            Layout.preferredWidth: 1
                            picture: "icons/coin"
                            value: screen.result.moneyReceived
                            caption: Labels.money_received
                        }
                        StatTile {
                            objectName: "experienceShare"
                            Layout.preferredWidth: 1
                            picture: "icons/experience"
                            value: screen.result.experienceShare
                            caption: Labels.experience_share
                        }
                    }
                }
            }
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                padding: Theme.wide

                ColumnLayout {
                    anchors.fill: parent

                    ResultBar {
                        objectName: "drivingTime"
                        icon: "timer"
                        caption: Labels.driving_time
                        text: screen.result.drivingTime
                        value: screen.result.drivingTimeProgress
                    }
                    ResultBar {
                        objectName: "totalTime"
                        icon: "schedule"
                        caption: Labels.total_time
                        text: screen.result.totalTime
                        value: screen.result.totalTimeProgress
                    }
                    ResultBar {
                        objectName: "averageSpeed"
                        icon: "speed"
                        caption: Labels.average_speed
                        text: screen.result.averageSpeed
                        value: screen.result.averageSpeedProgress
                    }
                    ResultBar {
                        objectName: "cargoDamage"
                        icon: "broken_image"
                        caption: Labels.damage_cargo
                        value: screen.result.cargoDamage
                        tone: Theme.red
                    }
                }
            }
            GameButton {
                objectName: "unloadWithoutVideo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 88
                icon: "download"
                text: screen.result.unloadWithoutVideoText
                onClicked: screen.unloadTruck()
            }
            GameButton {
                objectName: "unloadWithVideoButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 88
                kind: "success"
                icon: "smart_display"
                text: screen.result.unloadWithVideoText
                onClicked: screen.watchVideo()
            }
        }
    }
}
