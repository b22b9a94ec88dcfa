import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// A hairline between the parts of a card.
Rectangle {
    property bool vertical: false

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
    implicitWidth: 2
    implicitHeight: 2
    color: Theme.line
}
