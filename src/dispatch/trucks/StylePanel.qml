pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

Panel {
    id: root

    property DispatcherPremium table

    objectName: "select_driving_style"
    modal: true

    DialogFrame {
        width: 860
        title: Labels.more.driving_style
        closeText: Labels.more.close
        onCloseClicked: root.close()

        Repeater {
            model: [{
                    "icon": "eco",
                    "tone": Theme.teal,
                    "info": Labels.driving_style1_info
                }, {
                    "icon": "local_shipping",
                    "tone": Theme.green,
                    "info": Labels.more.driving_style2_info
                }, {
                    "icon": "speed",
                    "tone": Theme.red,
                    "info": Labels.driving_style3_info
                }, {
                    "icon": "local_fire_department",
                    "tone": Theme.red,
                    "info": Labels.driving_style4_info
                }]

            CardButton {
                id: choice

                required property int index
                required property var modelData

                objectName: "style" + (index + 1)
                Layout.fillWidth: true
                text: Labels.driving_styles[index + 2]
                onClicked: root.table.changeDrivingStyle(index + 1)

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.margin

                    IconTile {
                        size: 80
                        icon: choice.modelData.icon
                        color: choice.modelData.tone
                    }
                    ColumnLayout {
                        spacing: 2

                        Figure {
                            Layout.fillWidth: true
                            text: choice.text
                            color: choice.modelData.tone
                        }
                        Caption {
                            Layout.fillWidth: true
                            text: choice.modelData.info
                        }
                    }
                    SegmentBar {
                        Layout.fillWidth: false
                        Layout.preferredWidth: 140
                        value: choice.index + 1
                        total: 4
                        tone: choice.modelData.tone
                    }
                }
            }
        }
    }
}
