import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

// Shows the dialogs, the waiting popup and the toasts of Messages, above everything else.
Item {
    id: root

    // Kept while the dialog fades out.
    property dialogView dialog
    // The toasts go below this area rather than cover it, such as a control that the tutorial points at.
    property rect keepClear
    readonly property bool blocking: Messages.dialog.open || Messages.waiting

    anchors.fill: parent

    Binding {
        target: root
        property: "dialog"
        value: Messages.dialog
        when: Messages.dialog.open
        restoreMode: Binding.RestoreNone
    }
    FocusScope {
        readonly property bool open: Messages.dialog.open
        readonly property bool hasKeys: open && !Messages.waiting

        anchors.fill: parent
        opacity: open ? 1 : 0
        visible: opacity > 0
        onHasKeysChanged: {
            if (hasKeys)
                forceActiveFocus();
        }
        Keys.onTabPressed: loop.focusEnd(true)
        Keys.onBacktabPressed: loop.focusEnd(false)
        Keys.onEscapePressed: Messages.answer(-1)

        InputShield {
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.dim
        }
        TabLoop {
            id: loop

            anchors.fill: parent

            DialogFrame {
                id: frame
                readonly property bool alert: root.dialog.buttons.length === 0
                readonly property bool twoButtons: root.dialog.buttons.length === 2

                objectName: "dialog"
                title: root.dialog.title
                text: root.dialog.message
                titleName: alert ? "infoPopupTitle" : "DialogPopupTitle"
                textName: alert ? "infoPopupMessage" : "DialogPopupMessage"
                closeText: Labels.more.close
                onCloseClicked: Messages.answer(-1)
                buttons: [
                    GameButton {
                        objectName: frame.twoButtons ? "GeneralDialogPopupBtn1" : "OKGeneralDialogPopup"
                        text: frame.alert ? Labels.ok : root.dialog.buttons[0]
                        kind: root.dialog.spendsKrz ? "premium" : "primary"
                        picture: root.dialog.spendsKrz ? "icons/gem" : ""
                        onClicked: Messages.answer(0)
                    },
                    GameButton {
                        objectName: "GeneralDialogPopupBtn2"
                        visible: frame.twoButtons
                        text: frame.twoButtons ? root.dialog.buttons[1] : ""
                        kind: "secondary"
                        onClicked: Messages.answer(1)
                    }
                ]
            }
        }

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.windowDuration
            }
        }
    }
    Rectangle {
        objectName: "GeneralWaitingPopup"
        anchors.fill: parent
        visible: Messages.waiting
        color: Theme.dim
        // It blocks at once but appears slowly, so that a quick reply does not flash the screen.
        opacity: visible ? 1 : 0
        onVisibleChanged: {
            if (visible)
                forceActiveFocus();
        }
        Keys.onPressed: event => event.accepted = true

        InputShield {
        }
        Card {
            anchors.centerIn: parent
            padding: Theme.wide

            Spinner {
                text: Labels.more.loading
            }
        }

        Behavior on opacity  {
            NumberAnimation {
                duration: 2 * Theme.windowDuration
                easing.type: Easing.InCubic
            }
        }
    }
    Column {
        id: toasts

        readonly property real usual: Theme.headerHeight + Theme.margin
        readonly property real below: root.keepClear.y + root.keepClear.height + Theme.margin
        readonly property bool inTheWay: root.keepClear.height > 0 && root.keepClear.y < usual + height && below > usual

        y: inTheWay && below + height <= root.height ? below : usual
        width: root.width
        spacing: Theme.gap

        DroppingToast {
            objectName: "warningToast"
            kind: "error"
            view: Messages.warning
        }
        DroppingToast {
            objectName: "successToast"
            kind: "success"
            view: Messages.success
        }
        DroppingToast {
            objectName: "infoToast"
            kind: "info"
            view: Messages.info
        }
    }

    component DroppingToast: Toast {
        id: toast

        required property toastView view

        anchors.horizontalCenter: parent.horizontalCenter
        text: view.text
        textName: "Text Headline"
        opacity: view.open ? 1 : 0
        visible: opacity > 0

        transform: Translate {
            y: -40 * (1 - toast.opacity)
        }
        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.windowDuration
            }
        }
    }
}
