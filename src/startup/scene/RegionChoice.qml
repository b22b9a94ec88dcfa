import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The three regions, each with worlds and accounts of its own.
Item {
    id: root

    required property SelectServer server

    objectName: "chooseServer"
    anchors.fill: parent

    StartFrame {
        width: 1240
        height: 480
        anchors.verticalCenterOffset: -70
        title: Labels.more.choose_region

        RowLayout {
            anchors.fill: parent
            spacing: Theme.margin

            Region {
                objectName: "selectRo"
                code: "ro"
                onClicked: root.server.selectRo()
            }
            Region {
                objectName: "selectEu"
                code: "eu"
                onClicked: root.server.selectEu()
            }
            Region {
                objectName: "selectUs"
                code: "us"
                onClicked: root.server.selectUs()
            }
        }
    }

    component Region: CardButton {
        id: region

        required property string code

        Layout.fillHeight: true
        Layout.fillWidth: true
        padding: Theme.tight
        text: Labels.more["region_" + code]

        Picture {
            id: drawing

            width: parent.width
            height: width * 2 / 3
            name: "start/region_" + region.code
        }
        Title {
            anchors.bottom: parent.bottom
            anchors.top: drawing.bottom
            x: Theme.margin
            width: arrow.x - 2 * x
            text: region.text
            shrink: true
        }
        IconTile {
            id: arrow

            x: parent.width - width - Theme.gap
            y: (drawing.height + parent.height - height) / 2
            icon: "arrow_forward"
            round: true
            color: Theme.amber
        }
    }
}
