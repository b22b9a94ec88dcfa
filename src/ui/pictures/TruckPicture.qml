import QtQuick
import Dunvarel.Ui

// A truck in its paint, with its trailer. A backdrop fills the whole box.
Picture {
    property int model: 0
    property string paint
    // 0 for none.
    property int trailerType: 0
    // "", "road", "city", "dock" or "night".
    property string backdrop

    implicitWidth: 408
    implicitHeight: 144
    name: `rig?model=${model}&trailer=${trailerType}&backdrop=${backdrop}&paint=${encodeURIComponent(paint)}`
    radius: backdrop === "" ? 0 : Theme.pictureRadius
}
