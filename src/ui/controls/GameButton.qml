import QtQuick
import Dunvarel.Ui

// The chunky button. Kinds: primary, secondary, danger, premium, success, quiet and slate.
Tappable {
    id: root

    property string kind: "primary"
    property alias icon: emblem.icon
    property alias picture: emblem.picture
    property alias iconSize: emblem.size
    // Puts the icon above the text.
    property bool stacked: false
    property alias size: label.size
    property alias upper: label.upper
    // Turned off by buttons that show only their icon.
    property bool captioned: text !== ""
    // Looks disabled, but can still be pressed.
    property bool muted: false
    // Shows a spinner in the button's place and takes no presses.
    property bool busy: false
    property string badge
    property color tone: {
        switch (kind) {
        case "secondary":
            return Theme.blue;
        case "danger":
            return Theme.red;
        case "premium":
            return Theme.violet;
        case "success":
            return Theme.green;
        case "quiet":
            return Theme.white;
        case "slate":
            return "#35597A";
        default:
            return Theme.amber;
        }
    }
    readonly property bool flat: muted || !enabled

    implicitWidth: stacked ? Math.max(112, Math.ceil(label.implicitWidth) + 20) : Math.max(124, face.lead + Math.ceil(label.implicitWidth) + 48)
    implicitHeight: stacked ? 104 : Theme.buttonHeight
    interactive: !busy

    SeamFill {
        target: lip
    }
    Rectangle {
        id: lip

        y: 6
        width: root.width
        height: root.height - y
        visible: !root.busy
        radius: root.radius
        color: root.flat ? Theme.sand : root.kind === "primary" && Qt.colorEqual(root.tone, Theme.amber) ? "#D9880B" : root.kind === "quiet" ? Theme.sand : Qt.darker(root.tone, 1.42)
    }
    SeamFill {
        target: face
    }
    Rectangle {
        id: face

        // The room that the icon takes before the text.
        readonly property real lead: emblem.present && !root.stacked ? emblem.size + (root.captioned ? Theme.tight : 0) : 0
        readonly property real textWidth: root.captioned ? Math.min(label.contentWidth, label.width) : 0

        y: root.pressed || root.flat ? 4 : 0
        width: root.width
        height: root.height - 6
        visible: !root.busy
        radius: root.radius
        color: root.flat ? Theme.sand : root.hovered ? Theme.mix(root.tone, Theme.white, 0.1) : root.tone
        border.color: Theme.sand
        border.width: root.kind === "quiet" ? 2 : 0

        Behavior on y  {
            enabled: Theme.animated

            NumberAnimation {
                duration: Theme.pressDuration
            }
        }

        Rectangle {
            x: Math.max(12, root.radius * 0.75)
            y: 4
            width: face.width - 2 * x
            height: 5
            visible: !root.flat
            radius: 2.5
            color: Theme.glint
        }
        Emblem {
            id: emblem

            x: Math.round((face.width - (root.stacked ? size : face.lead + face.textWidth)) / 2)
            y: Math.round((face.height - size) / 2) - (root.stacked && root.captioned ? 15 : 0)
            size: root.stacked ? 40 : picture === "" ? 30 : 32
            color: label.color
            opacity: root.flat && picture !== "" ? 0.55 : 1
        }
        Strong {
            id: label

            x: 10 + face.lead
            y: root.stacked ? emblem.y + emblem.size : 4
            width: face.width - x - 10
            height: root.stacked ? Math.min(40, face.height - y) : face.height - 2 * y
            visible: root.captioned
            text: root.captioned ? root.text : ""
            color: root.flat ? Theme.muted : Theme.textOn(root.tone)
            upper: true
            fit: true
            centered: true
        }
    }
    Loader {
        anchors.fill: parent
        active: root.busy

        sourceComponent: Spinner {
            objectName: "spinner"
            size: Math.min(width, height)
        }
    }
    Loader {
        x: root.width - width + 10
        y: -8
        active: root.badge !== ""
        onLoaded: (item as Badge).text = Qt.binding(() => root.badge)

        sourceComponent: Badge {
        }
    }
}
