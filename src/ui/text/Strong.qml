import QtQuick
import Dunvarel.Ui

// A name at the head of a row.
GameText {
    weight: Font.ExtraBold
}
