import QtQuick

// The start scene.
Item {
}
