pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

// The clock points invested, and a card for each course that is still open.
ColumnLayout {
    id: root

    required property StaffUpgrades upgrades
    property bool driver

    spacing: Theme.gap

    Card {
        Layout.fillWidth: true
        visible: root.upgrades.needed > 0
        padding: 20

        ClockPointsRow {
            width: parent.width
            points: root.upgrades.invested
            needed: root.upgrades.needed
            caption: Labels.clock_points
            figure: root.upgrades.invested
            oneText: "+1"
            severalText: root.upgrades.several > 0 ? "+" + root.upgrades.several : ""
            shopText: Labels.buy
            canAdd: root.upgrades.canAdd
            onOneClicked: root.upgrades.addClocks(1)
            onSeveralClicked: root.upgrades.addClocks(root.upgrades.several)
            onShopClicked: root.upgrades.openBuyClockpoints()
        }
    }
    RowLayout {
        visible: root.upgrades.needed > 0
        spacing: Theme.gap

        Repeater {
            model: root.upgrades.courses

            CourseCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                wide: root.upgrades.courses.count === 1
                onBought: entry.license === "" ? root.upgrades.upgrade() : root.upgrades.licenseDriver(entry.license)
            }
        }
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.upgrades.needed === 0

        EmptyNotice {
            objectName: "no_upgrades"
            anchors.fill: parent
            picture: "workshop/diploma"
            pictureSize: 280
            title: root.driver ? Labels.drivers_no_upgrades : Labels.mechanics_no_upgrades
        }
    }
}
