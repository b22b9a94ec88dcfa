import QtQuick
import Dunvarel.Ui

// Slides its children back and forth between the offsets lim1 and lim2, lim1 being the lower.
Motion {
    id: root

    property real lim1: 0
    property real lim2: 100
    // The share of the remaining way that is covered per second.
    property real time: 1
    property real fixedPos: 0
    property real temp: 0
    property bool horizontal: false
    property bool toLim1: true
    // The slide slows towards an end and would never arrive, so it turns this far before it.
    readonly property real turningDistance: 35

    onAdvanced: seconds => {
        temp += ((toLim1 ? lim1 : lim2) - temp) * Theme.fraction(time * seconds);
        toLim1 = toLim1 ? temp > lim1 + turningDistance : temp >= lim2 - turningDistance;
    }

    transform: Translate {
        x: root.horizontal ? root.temp : root.fixedPos
        y: root.horizontal ? root.fixedPos : root.temp
    }
}
