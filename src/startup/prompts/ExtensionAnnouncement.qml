import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// Announces an extension. It is opened with its type: 0 the train, 1 the ship, 2 the airplane.
FormPopup {
    id: root

    property int type
    readonly property string extension: ["train", "ship", "airplane"][type] ?? ""

    title: Labels.more.extension_title
    frameWidth: 1120
    onSendEnter: close()

    RowLayout {
        spacing: Theme.wide

        Picture {
            Layout.preferredHeight: 270
            Layout.preferredWidth: 405
            name: root.extension === "" ? "" : "announcements/" + root.extension
        }
        Figure {
            objectName: "description"
            Layout.fillWidth: true
            Layout.preferredHeight: 270
            text: Labels.more["extension_" + root.extension + "_description"] ?? ""
            fit: true
        }
    }
    Card {
        Layout.fillWidth: true
        padding: 20

        RowLayout {
            anchors.fill: parent
            spacing: Theme.wide

            Picture {
                name: "prompts/release"
                size: 150
            }
            Body {
                objectName: "unlock"
                Layout.fillWidth: true
                text: Labels.more["extension_" + root.extension + "_unlock"] ?? ""
                lineHeight: 0.9
            }
        }
    }
}
