import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Finance

Card {
    anchors.fill: parent
    padding: Theme.wide

    AccountancyStatistics {
        id: statistics

        chart: spending
    }
    Title {
        text: Labels.more.spending
    }
    ChartView {
        id: spending

        objectName: "chart"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 30
        width: 1270
        height: Math.min(parent.height, 680)
        visible: statistics.charted

        Picture {
            x: spending.plot.x + (spending.plot.width - width) / 2
            y: spending.plot.y + (spending.plot.height - height) / 2
            size: spending.height * 0.36
            name: "rewards/money"
        }
    }
    Spinner {
        objectName: "spinner"
        anchors.centerIn: parent
        visible: statistics.loading
    }
}
