import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A button that leads to spending KRZ; it shares its row equally.
GameButton {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    kind: "premium"
    picture: "icons/gem"
}
