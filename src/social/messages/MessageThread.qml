pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

// Messages with the newest in sight, above the line to write another.
ColumnLayout {
    id: root

    property alias model: view.model
    property alias loading: view.loading
    property alias emptyTitle: view.emptyTitle
    property bool sending: false

    signal sendRequested(string message)

    function clearInput() {
        input.clear();
    }

    spacing: Theme.gap

    // The view cannot be moved while it is still taking the new rows in.
    Timer {
        id: showNewest

        interval: 0
        onTriggered: {
            view.forceLayout();
            view.positionViewAtEnd();
        }
    }
    RowsView {
        id: view

        objectName: "messages"
        emptyPicture: "empty/messages"
        onCountChanged: showNewest.restart()

        delegate: MessageRow {
            width: view.width - Theme.margin
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Field {
            id: input

            objectName: "input"
            icon: "edit"
            placeholder: Labels.write_message
            // What is typed during a send would be cleared with it.
            readOnly: root.sending
            onAccepted: send.activate()
        }
        GameButton {
            id: send

            objectName: "send"
            Layout.preferredWidth: 220
            text: Labels.send
            icon: "send"
            busy: root.sending
            onClicked: root.sendRequested(input.text)
        }
    }
}
