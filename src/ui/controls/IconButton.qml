import QtQuick
import Dunvarel.Ui

// A button that shows only its icon or picture. Its text is the accessible name.
GameButton {
    implicitWidth: 76
    kind: "secondary"
    captioned: false
    iconSize: 2 * Math.round(Math.min(width, height) * 0.28)
}
