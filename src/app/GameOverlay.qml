import QtQuick

// What lies above the windows in the game scene.
Item {
}
