import QtQuick
import Dunvarel.Buildings

// What lies below the windows in the game scene.
Item {
    BaseView {
        anchors.fill: parent
    }
}
