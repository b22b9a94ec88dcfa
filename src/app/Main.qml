import QtQuick
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

Window {
    // The height must not follow the width itself, or every resize would snap back to this shape.
    readonly property int firstWidth: Math.min(1600, 0.9 * Screen.desktopAvailableWidth)

    width: firstWidth
    height: firstWidth * 9 / 16
    minimumWidth: 640
    minimumHeight: 360
    visible: true
    title: "Dunvarel"
    color: Theme.ink

    Stage {
        // The scenes and the panels are loaded by name, so that the first frame does not wait for them.
        Loader {
            anchors.fill: parent
            focus: true
            source: Panels.scene === "" ? "" : Panels.source(Panels.scene === "Game" ? "App/GameScene" : "App/LoginScene")
        }
        PanelLayer {
            id: panels

            objectName: "panelLayer"
            // The header stays usable above a window, unless that is modal.
            z: modal ? 2 : 0
        }
        Loader {
            anchors.fill: parent
            z: 1
            source: Panels.scene === "Game" ? Panels.source("App/GameOverlay") : ""
        }
        Loader {
            id: tutorial

            anchors.fill: parent
            // Toasts stay bright above the tutorial, but its arrow has to reach a dialog's button.
            z: Messages.dialog.open ? 5 : 3
            source: Panels.scene === "Game" ? Panels.source("Startup/TutorialOverlay") : ""
        }
        MessageLayer {
            z: 4
            keepClear: (tutorial.item as TutorialOverlay)?.pointer ?? Qt.rect(0, 0, 0, 0)
            onBlockingChanged: {
                if (!blocking)
                    panels.focusTop();
            }
        }
    }
}
