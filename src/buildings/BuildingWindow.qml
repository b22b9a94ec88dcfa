import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Buildings

Panel {
    id: root

    property alias type: frame.type
    property alias tab: frame.tab

    function showTab() {
        content.source = "";
        if (frame.tab === 1)
            content.setSource("OverviewTab.qml", {
                    "type": frame.type,
                    "aside": frame.content
                });
        else
            content.source = frame.content;
    }

    objectName: "buildingWindow"
    onClosing: frame.closePanel()
    Component.onCompleted: showTab()

    BuildingFrame {
        id: frame

        onTabOpened: root.showTab()
    }
    WindowFrame {
        picture: frame.picture
        tabs: frame.tabs
        currentTab: frame.tab
        closeText: Labels.more.close
        onTabPicked: number => frame.openTab(number)
        onCloseClicked: root.close()

        Loader {
            id: content

            objectName: "TAB" + frame.tab
            anchors.fill: parent
        }
    }
}
