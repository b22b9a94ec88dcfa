import QtQuick
import Dunvarel.Ui

// The logo beside the game's name.
Row {
    spacing: 20

    Picture {
        name: "icons/logo"
        size: 112
    }
    Display {
        anchors.verticalCenter: parent.verticalCenter
        text: "Dunvarel"
        size: 96
        font.letterSpacing: -2

        Display {
            y: 4
            z: -1
            text: "Dunvarel"
            size: 96
            color: Theme.white
            font.letterSpacing: -2
        }
    }
}
