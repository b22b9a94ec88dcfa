import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

FormPopup {
    id: root

    title: Labels.ABOUT_BUTTON
    frameWidth: 800
    onSendEnter: close()

    buttons: GameButton {
        objectName: "ok"
        text: Labels.ok
        onClicked: root.close()
    }

    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: 290
        name: "start/backdrop"
        crop: true
        radius: Theme.cardRadius
    }
    IconText {
        Layout.alignment: Qt.AlignHCenter
        picture: "icons/logo"
        text: "Dunvarel " + Application.version
        size: Theme.displaySize
        weight: Font.Black
        spacing: Theme.gap
    }
    Body {
        Layout.fillWidth: true
        text: Labels.more.about_text
        centered: true
    }
    Caption {
        Layout.fillWidth: true
        text: Labels.more.about_credits
        centered: true
    }
}
