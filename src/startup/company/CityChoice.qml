pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The countries, and then the cities of one of them.
WindowFrame {
    id: root

    property alias companyName: cities.companyName
    property bool founding

    objectName: "rootCity"
    topMargin: founding ? Theme.margin : Theme.headerHeight
    maximumWidth: 1500
    maximumHeight: 820
    picture: "base/headquarter"
    title: Labels.select_city_headqarter
    closable: !founding
    closeText: Labels.more.close

    extras: GameButton {
        objectName: "backButton"
        Layout.preferredHeight: 66
        visible: cities.showsCities && !cities.sending
        kind: "slate"
        icon: "arrow_back"
        text: Labels.back
        onClicked: cities.printAllCountries()
    }

    SelectCityPanel {
        id: cities

        onCloseRequested: root.closeClicked()
    }
    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Card {
            Layout.fillHeight: true
            Layout.preferredWidth: 340

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.gap

                Picture {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    name: "backdrops/stage"
                    crop: true
                    radius: Theme.pictureRadius

                    Picture {
                        anchors.fill: parent
                        anchors.margins: 4
                        name: "base/headquarter"
                    }
                }
                Title {
                    Layout.fillWidth: true
                    text: root.companyName
                    centered: true
                }
                Caption {
                    Layout.bottomMargin: Theme.tight
                    Layout.fillWidth: true
                    text: root.founding ? Labels.more.home_city_info : Labels.change_headquarter_info
                    centered: true
                }
            }
        }
        Spinner {
            objectName: "spinner"
            Layout.fillHeight: true
            Layout.fillWidth: true
            visible: cities.sending
        }
        TilesView {
            id: list

            objectName: "cityList"
            visible: !cities.sending
            model: cities.rows
            columns: cities.showsCities ? 1 : 2
            tileHeight: 104
            onColumnsChanged: entrance.restart()

            // Fills what a short list leaves free.
            TruckPicture {
                readonly property real room: list.height - list.count * list.cellHeight

                parent: list
                y: list.height - height
                width: list.width
                height: Math.max(0, Math.min(room, 400))
                visible: cities.showsCities && room > 150
                model: 8
                trailerType: 1
                backdrop: "city"
            }
            NumberAnimation on opacity  {
                id: entrance

                from: 0
                to: 1
                duration: Theme.barDuration * 1.5
                easing.type: Easing.OutQuart
            }

            delegate: Card {
                id: row

                required property eachCity entry
                required property int index
                readonly property bool paid: entry.city > 0 && !root.founding

                objectName: "eachCity"
                width: list.tileWidth
                height: 104
                padding: 14

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.margin

                    Picture {
                        Layout.preferredHeight: 64
                        Layout.preferredWidth: 96
                        name: row.entry.flag
                        radius: Theme.tight
                    }
                    Strong {
                        objectName: "name"
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        text: row.entry.name
                        fit: true
                    }
                    GameButton {
                        objectName: "select"
                        Layout.preferredWidth: row.entry.city > 0 ? 236 : 176
                        kind: row.paid ? "premium" : row.entry.city > 0 ? "primary" : "secondary"
                        picture: row.paid ? "icons/gem" : ""
                        text: Labels.select
                        // A double click on a country must not settle the company in whichever city appears there.
                        interactive: !entrance.running
                        onClicked: cities.select(row.index)
                    }
                }
            }
        }
    }
}
