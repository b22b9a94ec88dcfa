import QtQuick
import Dunvarel.Ui
import Dunvarel.Finance

Rectangle {
    anchors.fill: parent
    color: Theme.white

    ChartView {
        objectName: "sample"
        anchors.fill: parent
        anchors.margins: 100
    }
}
