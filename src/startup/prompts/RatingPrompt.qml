import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

FormPopup {
    id: root

    objectName: "ratingPrompt"
    title: Labels.rate_game_text
    picture: "prompts/rate"
    text: Labels.rate_game_message
    buttons: [
        GameButton {
            objectName: "cancelRatingKRZ"
            kind: "secondary"
            text: Labels.more.rate_later
            onClicked: screen.cancelRatingKRZ()
        },
        GameButton {
            objectName: "sentRatingKRZ"
            icon: "star"
            text: Labels.more.rate_now
            onClicked: screen.sentRatingKRZ()
        }
    ]

    RateGamePanel {
        id: screen

        onCloseRequested: root.close()
    }
    Stars {
        Layout.alignment: Qt.AlignHCenter
        value: 5
        total: 5
        size: 56
    }
}
