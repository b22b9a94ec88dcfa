import QtQuick

// What lies below the windows in the game scene.
Item {
}
