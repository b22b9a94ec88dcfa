import QtQuick
import Dunvarel.Ui

// The heading of a card or a section.
GameText {
    size: Theme.titleSize
    weight: Font.ExtraBold
}
