pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The countdown to a release. It is opened with the seconds that remain.
FormPopup {
    id: root

    property alias remaining: screen.remaining

    title: Labels.we_start_in
    picture: "prompts/release"
    onSendEnter: close()

    buttons: GameButton {
        objectName: "back"
        kind: "secondary"
        upper: false
        text: Labels.back.toLowerCase()
        onClicked: root.close()
    }

    ReleasePanel {
        id: screen
    }
    RowLayout {
        readonly property string text: screen.time

        objectName: "time"
        spacing: Theme.gap
        Accessible.role: Accessible.StaticText
        Accessible.name: text

        Repeater {
            model: [Labels.days, Labels.hours, Labels.minutes, Labels.seconds]

            Card {
                id: unit

                required property int index
                required property string modelData

                Layout.fillWidth: true
                Layout.preferredHeight: 128
                Layout.preferredWidth: 1
                color: Theme.ink
                lip: 0

                Display {
                    width: parent.width
                    height: 66
                    text: screen.figures[unit.index]
                    size: 60
                    color: Theme.amber
                    centered: true
                    shrink: true
                }
                Caption {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    text: unit.modelData.toLowerCase()
                    color: Theme.mist
                    centered: true
                    shrink: true
                }
            }
        }
    }
    Body {
        Layout.fillWidth: true
        text: Labels.active_after_release
        centered: true
    }
}
