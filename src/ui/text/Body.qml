import QtQuick
import Dunvarel.Ui

// Running text.
GameText {
}
