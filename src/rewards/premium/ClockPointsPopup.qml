import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Rewards

Panel {
    id: root

    objectName: "clockPointsPopup"
    modal: true

    ClockPointsPanel {
        id: shop

        onCloseRequested: root.close()
    }
    DialogFrame {
        title: Labels.clock_points
        closeText: Labels.more.close
        onCloseClicked: root.close()

        SegmentBar {
            value: shop.points
            total: 10
        }
        Body {
            objectName: "nextClockAfter"
            Layout.fillWidth: true
            text: shop.nextClockAfter
            centered: true
        }
        RowLayout {
            spacing: Theme.margin

            ClockOfferCard {
                objectName: "one"
                buttonName: "buttonOne"
                picture: "icons/clock"
                offer: shop.one
                onClicked: shop.buyOneClock()
            }
            ClockOfferCard {
                objectName: "many"
                buttonName: "buttonMany"
                picture: "rewards/clocks"
                offer: shop.many
                onClicked: shop.buyManyClocks()
            }
        }
    }
}
