import QtQuick
import Dunvarel.Ui
import Dunvarel.Fleet

// What a trailer holds by weight, by volume and in pallets.
Row {
    id: root

    required property trailerView trailer

    spacing: 6

    Chip {
        objectName: "weight"
        visible: text !== ""
        icon: "fitness_center"
        text: root.trailer.weight
    }
    Chip {
        objectName: "volume"
        visible: text !== ""
        icon: "view_in_ar"
        text: root.trailer.volume
    }
    Chip {
        objectName: "europal"
        visible: text !== ""
        icon: "grid_view"
        text: root.trailer.europal
    }
}
