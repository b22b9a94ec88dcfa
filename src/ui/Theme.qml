pragma Singleton
import QtQuick

// The game's colours, type and measures, in units of the 1600x900 canvas.
QtObject {
    // Device pixels per unit, so that pictures are drawn sharp.
    property real pixelScale: 1
    // Window pixels per unit, for pictures drawn at the size they are shown.
    property real pictureScale: 1
    // When false, transitions take no time and endless motions stand still.
    property bool animated: true

    readonly property color ink: "#14293D"
    readonly property color slate: "#27465F"
    readonly property color muted: "#52606D"
    readonly property color paper: "#FBF3E1"
    readonly property color white: "#FFFFFF"
    readonly property color sand: "#E8D9B9"
    readonly property color amber: "#FFB92E"
    readonly property color blue: "#1B67B3"
    readonly property color green: "#187A48"
    readonly property color red: "#C5362C"
    readonly property color violet: "#7443D1"
    readonly property color aqua: "#3CD0E0"
    readonly property color lime: "#5CCB6B"
    readonly property color teal: "#0B7485"
    readonly property color orange: "#C2571A"
    readonly property color gold: "#F59E0B"
    readonly property color sky: "#D5EBFA"
    readonly property color mist: "#B9CBDB"
    readonly property color night: "#0C1B29"
    readonly property color road: "#56647A"
    readonly property color line: "#F3EAD6"
    readonly property color dim: "#8014293D"
    readonly property color shadow: "#2E14293D"
    readonly property color glint: "#59FFFFFF"

    readonly property string fontFamily: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property int displaySize: 44
    readonly property int titleSize: 32
    readonly property int figureSize: 28
    readonly property int bodySize: 24
    readonly property int captionSize: 20

    readonly property int tight: 8
    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int wide: 28
    readonly property int windowRadius: 28
    readonly property int cardRadius: 18
    readonly property int buttonRadius: 16
    readonly property int pictureRadius: 12
    readonly property int headerHeight: 88
    readonly property int buttonHeight: 72
    readonly property int fieldHeight: 64
    readonly property int rowHeight: 160
    readonly property int touchSize: 88

    readonly property int pressDuration: animated ? 80 : 0
    readonly property int windowDuration: animated ? 180 : 0
    readonly property int barDuration: animated ? 300 : 0

    function mix(from: color, to: color, share: real): color {
        return Qt.tint(from, Qt.rgba(to.r, to.g, to.b, share));
    }

    // The pale ground on which text of this colour stays readable.
    function tint(tone: color): color {
        return mix(white, tone, 0.11);
    }

    // Ink or white, whichever reads better on this ground.
    function textOn(ground: color): color {
        return 0.299 * ground.r + 0.587 * ground.g + 0.114 * ground.b > 0.55 ? ink : white;
    }

    // The colour of an energy or condition bar.
    function levelColor(value: real): color {
        return value > 0.5 ? lime : value > 0.2 ? amber : red;
    }

    // Clamps to 0..1. The result of a division by zero counts as empty.
    function fraction(value: real): real {
        return isFinite(value) ? Math.max(0, Math.min(1, value)) : 0;
    }
}
