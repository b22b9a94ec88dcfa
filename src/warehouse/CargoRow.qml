import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A cargo beside the logo of the company that wants it. Children are the columns that follow.
Card {
    id: root

    property alias logo: logo.name
    property alias cargo: cargo.text
    property alias caption: caption.text
    property alias fragile: licences.fragile
    property alias danger: licences.danger
    property alias loadPicture: load.name
    default property alias columns: row.data

    width: ListView.view.width
    height: 128
    padding: Theme.gap

    content: RowLayout {
        id: row

        anchors.fill: parent
        spacing: 24

        Picture {
            id: logo

            size: 100
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 2

            Title {
                id: cargo

                objectName: "cargo"
                Layout.fillWidth: true
                shrink: true
            }
            Body {
                id: caption

                objectName: "caption"
                Layout.fillWidth: true
                color: Theme.muted
                shrink: true
            }
        }
        LicenceIcons {
            id: licences

            size: 48
        }
        Divider {
            vertical: true
        }
        Picture {
            id: load

            size: 88
            radius: Theme.pictureRadius
        }
    }
}
