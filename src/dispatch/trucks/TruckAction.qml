import QtQuick
import Dunvarel.Ui

// One of TruckButtons: wide when it is alone, else half as wide with its icon on top.
GameButton {
    required property Item box

    width: stacked ? (box.width - Theme.gap) / 2 : box.width
    height: Math.min(box.height, stacked ? 104 : 88)
}
