pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The languages of the chosen region, each under its own name.
Item {
    id: root

    required property SelectServer server
    readonly property var names: ({
            "en": "English",
            "de": "Deutsch",
            "es": "Español",
            "it": "Italiano",
            "pl": "Polski",
            "ro": "Română"
        })

    objectName: server.selectedServer === "us" ? "chooseUsLang" : "chooseEuLang"
    anchors.fill: parent

    StartFrame {
        width: grid.implicitWidth + 52
        height: grid.implicitHeight + 130
        anchors.verticalCenterOffset: -50
        title: Labels.more.choose_language
        hasBack: true
        onBackClicked: root.server.backToServers()

        GridLayout {
            id: grid

            columns: 3
            columnSpacing: Theme.margin
            rowSpacing: Theme.margin

            Repeater {
                model: root.server.languages

                CardButton {
                    id: language

                    required property string modelData

                    objectName: "lang_" + modelData
                    Layout.preferredHeight: 196
                    Layout.preferredWidth: 290
                    text: root.names[modelData]
                    onClicked: root.server.selectLang(modelData)

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6
                        width: 156
                        height: 104
                        name: "flags/" + language.modelData
                        radius: Theme.pictureRadius
                    }
                    Figure {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: language.text
                    }
                }
            }
        }
    }
}
