import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

// A player's picture.
Picture {
    property string code

    size: 76
    name: Sprites.getAvatar(code)
}
