import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

GameButton {
    objectName: "back"
    text: Labels.back
    kind: "secondary"
    icon: "arrow_back"
}
