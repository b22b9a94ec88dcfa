pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// The whole kit on three pages: the small pieces, a list window and a window of facts and forms.
Rectangle {
    id: root

    property int page: 1

    width: 1600
    height: 900
    color: Theme.road

    WindowFrame {
        topMargin: 0
        picture: "base/garage"
        closeText: "Close"
        currentTab: root.page
        tabs: [{
                "number": 1,
                "text": "Pieces",
                "icon": "home"
            }, {
                "number": 2,
                "text": "Lists",
                "icon": "local_shipping"
            }, {
                "number": 3,
                "text": "Forms",
                "icon": "map",
                "badge": "3"
            }]
        extras: DropDown {
            objectName: "sort"
            icon: "sort"
            options: ["▲ Rating", "▼ Rating", "Kilometerstand aufsteigend"]
            onPicked: index => current = index
        }
        onTabPicked: number => root.page = number

        KitPieces {
            anchors.fill: parent
            visible: root.page === 1
        }
        KitLists {
            anchors.fill: parent
            visible: root.page === 2
        }
        KitForms {
            anchors.fill: parent
            visible: root.page === 3
        }
    }
}
