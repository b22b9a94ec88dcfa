pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

// The clip of the stand-in ads service: a truck's drive through the country.
Panel {
    id: root

    objectName: "video"
    modal: true
    closable: false
    Keys.onEscapePressed: playing.skip()

    VideoClip {
        id: playing
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.night
    }
    Item {
        id: film

        property real seconds: 0

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -56
        width: 1280
        height: 700
        clip: true

        Motion {
            onAdvanced: seconds => film.seconds += seconds
        }
        Row {
            x: -500 * film.seconds

            Repeater {
                model: 2

                Picture {
                    required property int index

                    width: 1986
                    height: film.height
                    crop: true
                    mirror: index === 1
                    name: "backdrops/road"
                }
            }
        }
        TruckPicture {
            x: 60 + 50 * film.seconds
            y: 372 + 2 * Math.sin(film.seconds * 22)
            width: 840
            height: 296
            model: 9
            trailerType: 1
        }
        RowLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64 + 6 * Math.sin(film.seconds * 3)
            spacing: Theme.wide

            Picture {
                name: "icons/logo"
                size: 140
            }
            Column {
                Display {
                    text: "Dunvarel"
                    size: 92
                }
                Title {
                    text: Labels.more.video_slogan
                }
            }
        }
    }
    RowLayout {
        anchors.top: film.bottom
        anchors.topMargin: Theme.wide
        x: film.x
        width: film.width
        spacing: Theme.wide

        Picture {
            name: "rewards/gift"
            size: 80
        }
        ColumnLayout {
            spacing: Theme.tight

            RowLayout {
                Body {
                    Layout.fillWidth: true
                    text: Labels.more.video_reward_hint
                    color: Theme.white
                    shrink: true
                }
                Figure {
                    text: playing.secondsLeft
                    color: Theme.amber
                }
            }
            Bar {
                value: playing.progress
                color: Theme.slate
                tone: Theme.amber
                eased: false
            }
        }
        GameButton {
            objectName: "skipVideo"
            kind: "slate"
            icon: "skip_next"
            text: Labels.more.skip_video
            onClicked: playing.skip()
        }
    }
}
