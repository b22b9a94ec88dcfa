pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Buildings

// The first tab of a building's window.
RowLayout {
    id: root

    property alias type: overview.type
    // A layout that takes the place of the building's portrait while its state is "beside", and of the whole
    // overview while it is "alone".
    property url aside
    readonly property string asideState: (asideLoader.item as Item)?.state ?? ""

    spacing: Theme.margin

    BuildingOverview {
        id: overview
    }
    Repeater {
        model: asideLoader.visible ? 0 : 1

        BuildingPortrait {
            Layout.fillHeight: true
            Layout.preferredWidth: Math.round(root.width * 0.36)
            look: overview.look
        }
    }
    Loader {
        id: asideLoader

        Layout.fillHeight: true
        Layout.fillWidth: root.asideState === "alone"
        Layout.preferredWidth: Math.round(root.width * 0.4)
        visible: root.asideState !== ""
        source: root.aside
    }
    ColumnLayout {
        visible: root.asideState !== "alone"
        spacing: Theme.gap

        NextLevelCard {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(Math.max(292, root.height * 0.38))
            overview: overview
        }
        StatisticsCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            overview: overview
            showsLevels: asideLoader.visible
        }
    }
}
