import QtQuick
import Dunvarel.Ui

// A number that matters.
GameText {
    size: Theme.figureSize
    weight: Font.ExtraBold
}
