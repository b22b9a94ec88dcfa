pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Ui
import Dunvarel.Finance

// A chart with the parts that answer the pointer: the legend and the tooltip.
Chart {
    id: root

    MouseArea {
        id: pointer

        objectName: "plot"
        x: root.plot.x
        y: root.plot.y
        width: root.plot.width
        height: root.plot.height
        hoverEnabled: true
        onEntered: root.pointAt(Qt.point(x + mouseX, y + mouseY))
        onPositionChanged: root.pointAt(Qt.point(x + mouseX, y + mouseY))
        onExited: root.pointAt(Qt.point(-1, -1))
    }
    ListView {
        id: entries

        objectName: "legend"
        x: root.legend.rect.x
        y: root.legend.rect.y
        width: root.legend.rect.width
        height: root.legend.rect.height
        model: root.legendEntries
        orientation: root.legend.vertical ? ListView.Vertical : ListView.Horizontal
        // A column shares out the height that its entries leave, up to half an entry between two.
        spacing: root.legend.vertical ? Math.max(0, Math.min(root.legend.fontSize * 0.75, height / Math.max(1, count) - root.legend.fontSize * 1.5)) : 0
        topMargin: root.legend.vertical ? Math.max(0, (height + spacing - count * (root.legend.fontSize * 1.5 + spacing)) / 2) : 0
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        delegate: Tappable {
            id: button

            required property legendEntry entry
            required property int index

            objectName: "legendItem"
            width: root.legend.vertical ? entries.width : entry.size.width
            height: entry.size.height
            radius: height / 2
            text: entry.text
            onClicked: root.updateLegend(index)

            Rectangle {
                anchors.fill: parent
                radius: button.radius
                color: button.hovered ? root.legend.highlightColor : root.legend.backgroundColor
            }
            Rectangle {
                id: swatch

                anchors.verticalCenter: parent.verticalCenter
                x: root.legend.fontSize / 2
                width: root.legend.fontSize * 0.75
                height: width
                radius: width / 2
                color: button.entry.iconColor
            }
            GameText {
                x: swatch.x + swatch.width
                width: button.width - x - swatch.x
                height: button.height
                text: button.entry.text
                font: root.legend.font
                color: button.entry.textColor
                shrink: true
            }
        }
    }
    Rectangle {
        objectName: "toolTip"
        x: pointer.x + pointer.mouseX - width / 2
        y: pointer.y + pointer.mouseY - height - Theme.tight
        width: tip.implicitWidth + 16
        height: tip.implicitHeight + 6
        visible: root.toolTip.text !== ""
        radius: Theme.tight
        color: root.toolTip.backgroundColor

        Text {
            id: tip

            objectName: "tooltipText"
            anchors.centerIn: parent
            textFormat: Text.StyledText
            text: root.toolTip.text
            font: root.toolTip.font
            color: root.toolTip.fontColor
        }
    }
}
