import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A line of a fact sheet that shares the sheet's height with the others.
InfoRow {
    Layout.fillHeight: true
    Layout.preferredHeight: 48
    size: 22
    divider: true
}
