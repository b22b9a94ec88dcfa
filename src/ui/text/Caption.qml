import QtQuick
import Dunvarel.Ui

// The small grey text that explains a figure.
GameText {
    size: Theme.captionSize
    color: Theme.muted
}
