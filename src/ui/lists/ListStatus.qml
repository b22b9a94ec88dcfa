pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Ui

// What a view shows besides its rows: the spinner while it loads, the notice when it has none.
Item {
    id: root

    property bool loading: false
    property bool empty: false
    property string picture
    property string icon
    property string title
    property string text

    anchors.fill: parent

    Repeater {
        model: root.empty && !root.loading && root.title + root.text + root.picture + root.icon !== "" ? 1 : 0

        EmptyNotice {
            objectName: "emptyNotice"
            width: root.width
            height: root.height
            picture: root.picture
            icon: root.icon || "inbox"
            title: root.title
            text: root.text
            pictureSize: Math.min(220, root.height * 0.45)
        }
    }
    Repeater {
        model: root.loading ? 1 : 0

        Spinner {
            width: root.width
            height: root.height
            objectName: "spinner"
        }
    }
}
