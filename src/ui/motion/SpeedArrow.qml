import QtQuick
import Dunvarel.Ui

// Slides its children to the right of where it stands; past 500 they start again from -500.
Motion {
    id: root

    // Units per second.
    property real speed: 100
    property real position: 0

    onAdvanced: seconds => {
        const next = position + speed * seconds;
        position = next > 500 ? -500 : next;
    }

    transform: Translate {
        x: root.position
    }
}
