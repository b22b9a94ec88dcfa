import QtQuick
import Dunvarel.Startup

// What lies above the windows in the game scene.
Item {
    HeaderBar {
    }
}
