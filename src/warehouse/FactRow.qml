import QtQuick.Layouts
import Dunvarel.Ui

InfoRow {
    Layout.fillHeight: true
    divider: true
}
