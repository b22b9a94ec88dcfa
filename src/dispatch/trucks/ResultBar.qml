import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui

// One measure of a finished job.
ColumnLayout {
    property alias icon: row.icon
    property alias caption: row.caption
    property alias text: row.value
    property alias value: bar.value
    property alias tone: bar.tone

    spacing: 2

    InfoRow {
        id: row

        divider: false
    }
    Bar {
        id: bar

        tone: Theme.levelColor(value)
    }
}
