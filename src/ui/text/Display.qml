import QtQuick
import Dunvarel.Ui

// The one big word or number of a screen.
GameText {
    size: Theme.displaySize
    weight: Font.Black
}
