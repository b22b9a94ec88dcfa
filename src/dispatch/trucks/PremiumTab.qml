pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

ColumnLayout {
    spacing: Theme.gap

    DispatcherPremium {
        id: screen
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.margin

        TickBox {
            objectName: "checkbox"
            Layout.leftMargin: Theme.margin
            text: Labels.all
            checked: screen.allChecked
            onToggled: on => screen.checkAll(on)
        }
        Spacer {
        }
        ListPager {
            list: screen
        }
        SortSelector {
            Layout.preferredWidth: 396
            category: DispatcherSorting.Contracts
            threshold: 4
            onSorted: screen.openTrucksTab()
        }
    }
    RowsView {
        objectName: "trucks"
        model: screen.rows
        emptyPicture: screen.noTrucks ? "empty/trucks" : ""
        emptyTitle: screen.noTrucks ? Labels.no_registered_trucks_with_driver : ""

        delegate: PremiumTruckRow {
            width: ListView.view.width
            table: screen
        }
    }
    Card {
        objectName: "no_premium_warning"
        Layout.fillWidth: true
        visible: !screen.active
        padding: Theme.gap
        color: Theme.tint(Theme.violet)

        RowLayout {
            anchors.fill: parent
            spacing: Theme.margin

            IconTile {
                size: 84
                icon: "table_chart"
                color: Theme.violet
            }
            ColumnLayout {
                spacing: 0

                Figure {
                    Layout.fillWidth: true
                    text: Labels.no_table_actived
                    color: Theme.violet
                }
                Caption {
                    objectName: "no_table_info"
                    Layout.fillWidth: true
                    text: screen.offer
                    color: Theme.ink
                }
            }
            GameButton {
                objectName: "no_table_active"
                Layout.preferredWidth: 236
                kind: "premium"
                picture: "icons/gem"
                text: Labels.activate
                onClicked: screen.extendPremiumTable()
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.tight

        BatchButton {
            objectName: "table_load"
            kind: "primary"
            icon: "upload"
            text: Labels.load
            muted: !screen.active
            onClicked: screen.loadAll()
        }
        BatchButton {
            objectName: "table_route"
            icon: "alt_route"
            text: Labels.routing
            muted: !screen.active
            onClicked: screen.routeAll()
        }
        BatchButton {
            objectName: "table_unload"
            icon: "download"
            text: Labels.unload
            muted: !screen.active
            onClicked: screen.unloadAll()
        }
        BatchButton {
            objectName: "table_style"
            icon: "speed"
            text: Labels.more.driving_style
            muted: !screen.active
            onClicked: screen.openDrivingStyle(0)
        }
        BatchButton {
            objectName: "table_stop"
            icon: "pause"
            text: Labels.more.stop_truck
            muted: !screen.active
            onClicked: screen.stopAllTrucks()
        }
        BatchButton {
            objectName: "table_reverse"
            icon: "undo"
            text: Labels.ask_return_route_title
            muted: !screen.active
            onClicked: screen.reverseRoute()
        }
        BatchButton {
            objectName: "table_switch"
            icon: "swap_horiz"
            text: Labels.switch_drivers
            muted: !screen.active
            onClicked: screen.switchAllDrivers()
        }
        BatchButton {
            objectName: "table_service"
            kind: "danger"
            icon: "build"
            text: Labels.emergency_service
            muted: !screen.active
            onClicked: screen.serviceAll()
        }
        BatchButton {
            objectName: "table_home"
            icon: "home"
            text: Labels.return_to_home_title
            onClicked: screen.askReturnToHome()
        }
    }
}
