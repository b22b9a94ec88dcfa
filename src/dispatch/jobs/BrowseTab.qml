pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

RowLayout {
    spacing: Theme.wide

    DispatcherTransports {
        id: screen
    }
    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 330
        spacing: Theme.gap

        GameButton {
            objectName: "backButton"
            Layout.fillWidth: true
            visible: screen.country !== ""
            kind: "secondary"
            icon: "arrow_back"
            text: Labels.back
            onClicked: screen.printAllCountries()
        }
        RowsView {
            objectName: "locations"
            model: screen.locations

            delegate: CardButton {
                id: place

                required property eachInfoCity entry

                objectName: "eachInfoCity"
                width: ListView.view.width
                height: 80
                padding: Theme.gap
                text: entry.name
                selected: entry.city > 0 && entry.city === screen.selectedCity
                onClicked: entry.city > 0 ? screen.select(entry.city) : screen.printCities(entry.country)

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    IconTile {
                        size: 48
                        icon: place.entry.city > 0 ? "location_city" : "flag"
                        color: place.entry.city > 0 ? Theme.blue : Theme.green
                    }
                    Strong {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: place.text
                        fit: true
                    }
                    Icon {
                        objectName: "button"
                        visible: !place.selected
                        name: "chevron_right"
                        color: Theme.muted
                    }
                }
            }
        }
    }
    RowsView {
        objectName: "cargos"
        model: screen.cargos
        loading: screen.loading
        emptyPicture: screen.selectedCity === 0 ? "empty/search" : "empty/cargo"
        emptyTitle: screen.selectedCity === 0 ? Labels.select_city_for_transports : Labels.no_transports_here

        delegate: JobRow {
            width: ListView.view.width
        }
    }
}
