pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

Panel {
    id: root

    objectName: "clicker"

    Clicker {
        id: clicker

        onCloseRequested: root.close()
    }
    WindowFrame {
        picture: "rewards/plane"
        title: "Rigvolk"
        closeText: Labels.more.close
        onCloseClicked: root.close()

        extras: [
            Rectangle {
                Layout.preferredWidth: 480
                Layout.preferredHeight: 62
                visible: clicker.loaded
                radius: height / 2
                color: Theme.night

                Title {
                    objectName: "moneyText"
                    anchors.fill: parent
                    anchors.leftMargin: Theme.margin
                    anchors.rightMargin: Theme.margin
                    text: clicker.moneyText
                    color: Theme.lime
                    centered: true
                    shrink: true
                }
            },
            GameButton {
                objectName: "dispatcher_button"
                Layout.preferredWidth: 260
                Layout.preferredHeight: 66
                visible: clicker.loaded && !clicker.redeem
                kind: clicker.dispatcher ? "success" : "slate"
                icon: "headset_mic"
                text: Labels.dispatcher
                onClicked: clicker.toggleDispatchers()
            },
            GameButton {
                objectName: clicker.redeem ? "back" : "redeem_button"
                Layout.preferredWidth: 240
                Layout.preferredHeight: 66
                visible: clicker.loaded
                kind: clicker.redeem ? "slate" : "primary"
                icon: clicker.redeem ? "arrow_back" : "flight_takeoff"
                text: clicker.redeem ? Labels.back : Labels.redeem
                onClicked: clicker.redeem ? clicker.redeem = false : clicker.openRedeem()
            },
            IconButton {
                objectName: "info_button"
                Layout.preferredWidth: 72
                Layout.preferredHeight: 66
                icon: "info"
                text: Labels.infos
                onClicked: info.open = true
            }
        ]

        RowLayout {
            objectName: "root"
            anchors.fill: parent
            visible: clicker.loaded && !clicker.redeem
            spacing: Theme.gap

            GridLayout {
                rows: 5
                flow: GridLayout.TopToBottom
                rowSpacing: Theme.tight
                columnSpacing: Theme.gap

                Repeater {
                    // Made once the status is read, so that each row is laid out once, with it.
                    model: clicker.loaded ? 10 : 0

                    WorkerRow {
                        required property int index

                        objectName: "product" + (index + 1)
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 1
                        worker: clicker.product(index)
                        doubled: clicker.doubled
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: 260
                spacing: Theme.tight

                VideoBonus {
                    objectName: "double"
                    picture: "rewards/doubled"
                    tone: Theme.lime
                    running: clicker.doubled
                    countdown: clicker.timer
                    text: Labels.watch_video_for_2x
                    onClicked: clicker.openDoubleBonusVideo()
                }
                VideoBonus {
                    objectName: "bonus30min"
                    picture: "rewards/half_hour"
                    tone: Theme.aqua
                    countdown: clicker.bonusTimer
                    text: Labels.video_for_30min
                    onClicked: clicker.askFor30MinBonus()
                }
            }
        }
        // Made when it is asked for, as most visits never open it.
        Loader {
            anchors.fill: parent
            active: clicker.loaded && clicker.redeem
            Component.onCompleted: setSource("PlaneShop.qml", {
                    "objectName": "redeem",
                    "game": clicker
                })
        }
        EmptyNotice {
            anchors.fill: parent
            visible: !clicker.loaded && !clicker.loading
            picture: "rewards/plane"
            title: Labels.unknown_error
        }
    }
    InnerDialog {
        id: info

        objectName: "info"
        frameWidth: 1240
        title: Labels.infos
        onDismissed: open = false

        RowLayout {
            spacing: Theme.wide

            PrizeStage {
                Layout.preferredWidth: 260
                Layout.fillHeight: true
                picture: "rewards/plane"
                tone: Theme.aqua
            }
            Body {
                Layout.fillWidth: true
                text: Labels.more.clicker_info
            }
        }
    }
}
