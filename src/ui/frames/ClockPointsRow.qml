import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// The clock points invested in a building, a driver or a mechanic, and the buttons that add more.
RowLayout {
    id: root

    property alias points: bar.value
    property alias needed: bar.total
    property alias caption: label.text
    property alias figure: count.text
    property alias percent: share.text
    // A button is hidden while its text is empty.
    property alias oneText: one.text
    property alias severalText: several.text
    property alias shopText: shop.text
    property alias oneName: one.objectName
    property alias severalName: several.objectName
    property alias shopName: shop.objectName
    // When false, one disabled button stands in the place of the two that add.
    property bool canAdd: true
    property bool busy: false

    signal oneClicked
    signal severalClicked
    signal shopClicked

    Layout.fillHeight: false
    spacing: Theme.margin

    Picture {
        name: "icons/clock"
        size: 64
    }
    ColumnLayout {
        Layout.rightMargin: Theme.gap
        spacing: Theme.tight

        RowLayout {
            spacing: 10

            Body {
                id: label

                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                color: Theme.muted
                shrink: true
            }
            Figure {
                id: count
            }
            Spacer {
            }
            Figure {
                id: share
            }
        }
        SegmentBar {
            id: bar
        }
    }
    GameButton {
        id: one

        objectName: "addOne"
        implicitHeight: 88
        visible: text !== ""
        enabled: root.canAdd
        busy: root.busy
        kind: "secondary"
        picture: "icons/clock"
        size: Theme.figureSize
        Layout.preferredWidth: several.visible ? 124 : 264
        onClicked: root.oneClicked()
    }
    GameButton {
        id: several

        objectName: "addSeveral"
        implicitHeight: 88
        visible: text !== "" && root.canAdd
        busy: root.busy
        picture: "icons/clock"
        size: Theme.figureSize
        Layout.preferredWidth: 124
        onClicked: root.severalClicked()
    }
    GameButton {
        id: shop

        objectName: "clockShop"
        implicitHeight: 88
        visible: text !== ""
        kind: "premium"
        icon: "shopping_cart"
        iconSize: 36
        captioned: !one.visible
        Layout.preferredWidth: captioned ? 264 : 88
        onClicked: root.shopClicked()
    }
}
