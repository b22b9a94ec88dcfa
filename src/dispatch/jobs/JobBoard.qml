pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

Panel {
    id: root

    // Makes it a preview of this city.
    property alias city: screen.selectedDemoCityID

    objectName: city > 0 ? "jobPreview" : "jobBoard"
    onClosing: screen.closeTransportsList()

    TransportsList {
        id: screen
    }
    WindowFrame {
        icon: root.city > 0 ? "travel_explore" : "assignment"
        title: screen.cityTitle
        closeText: Labels.more.close
        onCloseClicked: root.close()

        extras: [
            GameButton {
                objectName: "sortEarning"
                Layout.preferredHeight: 64
                visible: screen.listed && !screen.byEarnings
                kind: "slate"
                icon: "sort"
                text: Labels.more.sort_by_earnings
                onClicked: screen.sortAndPrintByEarnings()
            },
            GameButton {
                objectName: "sortDistance"
                Layout.preferredHeight: 64
                visible: screen.byEarnings
                kind: "slate"
                icon: "sort"
                text: Labels.more.sort_by_distance
                onClicked: screen.sortAndPrintByDistance()
            }
        ]

        RowsView {
            objectName: "transportsList"
            anchors.fill: parent
            model: screen.rows
            loading: screen.loading
            emptyPicture: "empty/cargo"
            emptyTitle: screen.listed ? Labels.no_transports_here : Labels.unknown_error

            delegate: JobRow {
                width: ListView.view.width
                loadable: root.city === 0
                availableIn: screen.available_in
                onLoadClicked: screen.askForLoading(entry.id)
            }
        }
    }
}
