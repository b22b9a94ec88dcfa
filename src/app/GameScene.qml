import QtQuick
import Dunvarel.Buildings
import Dunvarel.Rewards
import Dunvarel.Social

// What lies below the windows in the game scene.
Item {
    BaseView {
        anchors.fill: parent
    }
    RewardButtons {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 44
        anchors.bottomMargin: 16
    }
    MiniChat {
    }
}
