pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Ui

// A map to drag and zoom, with labelled markers and a line. Positions are points of longitude and latitude.
Item {
    id: root

    // [{position, label, scale, icon, id}]. One with an id can be tapped; where labels crowd, the earlier one stays.
    property var markers: []
    property int selected: 0
    // Its two ends, or nothing.
    property var line: []
    property color lineColor: Theme.blue
    property real lineWidth: 1
    property alias zoomInText: zoomIn.text
    property alias zoomOutText: zoomOut.text
    readonly property alias zoom: tiles.zoom
    readonly property var labelPlaces: placeLabels(markers, tiles.zoom)

    signal markerClicked(int id)

    function centreOn(position: point, zoom: int) {
        tiles.centreOn(position, zoom);
    }

    function pinSize(marker: var): real {
        return marker.scale * (marker.icon ? 100 : 36);
    }

    // For each marker, where its label fits beside it, relative to its centre; null where it would cover another.
    function placeLabels(markers: var, zoom: int): var {
        const taken = markers.map(marker => {
                const at = tiles.pixelOf(marker.position, zoom);
                const size = pinSize(marker);
                return [at.x - size / 2, at.y - size / 2, size, size];
            });
        return markers.map((marker, index) => {
                const radius = taken[index][2] / 2;
                const x = taken[index][0] + radius, y = taken[index][1] + radius;
                const width = metrics.advanceWidth(marker.label) + 16, height = 28, gap = radius + 2;
                const sides = [[-width / 2, gap], [-width / 2, -gap - height], [gap, -height / 2], [-gap - width, -height / 2]];
                const covers = (side, box) => x + side[0] < box[0] + box[2] && box[0] < x + side[0] + width && y + side[1] < box[1] + box[3] && box[1] < y + side[1] + height;
                const free = sides.find(side => !taken.some(box => covers(side, box))) ?? (marker.icon ? sides[0] : null);
                if (free)
                    taken.push([x + free[0], y + free[1], width, height]);
                return free;
            });
    }

    clip: true

    FontMetrics {
        id: metrics

        font.family: Theme.fontFamily
        font.pixelSize: Theme.captionSize
        font.weight: Font.Bold
    }
    MapTiles {
        id: tiles

        anchors.fill: parent
    }
    DragHandler {
        property point last

        target: null
        cursorShape: Qt.ClosedHandCursor
        onActiveChanged: last = centroid.pressPosition
        onCentroidChanged: {
            if (!active)
                return;
            tiles.panBy(centroid.position.x - last.x, centroid.position.y - last.y);
            last = centroid.position;
        }
    }
    PinchHandler {
        property int steps

        target: null
        onActiveChanged: steps = 0
        onActiveScaleChanged: {
            if (!active)
                return;
            const now = Math.round(Math.log2(activeScale));
            tiles.zoomBy(now - steps, centroid.position);
            steps = now;
        }
    }
    MouseArea {
        // A touch pad sends many small turns for one notch of a wheel.
        property real turned

        anchors.fill: parent
        onWheel: wheel => {
            turned += wheel.angleDelta.y / 120;
            tiles.zoomBy(Math.trunc(turned), Qt.point(wheel.x, wheel.y));
            turned %= 1;
        }
    }
    Item {
        x: -tiles.corner.x
        y: -tiles.corner.y

        Rectangle {
            readonly property point from: visible && root.line[0] ? tiles.pixelOf(root.line[0], tiles.zoom) : Qt.point(0, 0)
            readonly property point to: visible && root.line[1] ? tiles.pixelOf(root.line[1], tiles.zoom) : Qt.point(0, 0)

            objectName: "line"
            x: from.x
            y: from.y - height / 2
            width: Math.hypot(to.x - from.x, to.y - from.y)
            height: 3 + 3 * root.lineWidth
            visible: root.line.length === 2
            transformOrigin: Item.Left
            rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
            color: root.lineColor
            antialiasing: true
        }
        Repeater {
            model: root.markers

            MapMarker {
                required property int index
                required property var modelData
                readonly property point at: tiles.pixelOf(modelData.position, tiles.zoom)

                objectName: "marker" + (modelData.id || "")
                x: Math.round(at.x - width / 2)
                y: Math.round(at.y - height / 2)
                width: root.pinSize(modelData)
                text: modelData.label
                icon: modelData.icon
                interactive: modelData.id > 0
                selected: interactive && modelData.id === root.selected
                labelPlace: root.labelPlaces[index] ?? null
                onClicked: root.markerClicked(modelData.id)
            }
        }
    }
    Column {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: Theme.wide
        spacing: Theme.margin

        IconButton {
            id: zoomIn

            objectName: "zoomIn"
            icon: "add"
            onClicked: tiles.zoomBy(1, Qt.point(root.width / 2, root.height / 2))
        }
        IconButton {
            id: zoomOut

            objectName: "zoomOut"
            icon: "remove"
            onClicked: tiles.zoomBy(-1, Qt.point(root.width / 2, root.height / 2))
        }
    }
}
