import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

// The ways to the clicker and to the daily prize, which float over the base.
Row {
    spacing: Theme.gap

    DailyReward {
        id: daily
    }
    FloatingButton {
        objectName: "RigvolkSideBar"
        text: "Rigvolk"
        caption: "RIGVOLK"
        picture: "rewards/plane"
        onClicked: Panels.open("Rewards/ClickerPanel")
    }
    FloatingButton {
        objectName: "dailyReward"
        text: Labels.more.daily_prize
        caption: daily.countdown
        picture: "rewards/wheel/small"
        calling: daily.due
        onClicked: daily.openDailyReward()
    }
}
