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

    signal markerClicked(int id)

    function centreOn(position: point, zoom: int) {
        tiles.centreOn(position, zoom);
    }

    clip: true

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
    }
    MapPins {
        id: pins

        anchors.fill: parent
        markers: root.markers
        tiles: tiles
        selected: root.selected
        font.family: Theme.fontFamily
        font.pixelSize: Theme.captionSize
        font.weight: Font.Bold
        font.hintingPreference: Font.PreferNoHinting
        iconFamily: Theme.iconFamily
        ink: Theme.ink
        plate: Theme.white
        prominent: Theme.amber
        tappable: Theme.blue
        plain: Theme.slate
    }
    Item {
        x: -tiles.corner.x
        y: -tiles.corner.y

        Repeater {
            model: pins.targets

            Tappable {
                required property point pixel
                required property string label
                required property real size
                required property int markerId
                required property string pinIcon

                objectName: "marker" + markerId
                // Stacked as their discs are drawn, so that where two overlap the one on top takes the tap.
                z: markerId === pins.selected || pinIcon !== "" ? 2 : hovered ? 1 : 0
                x: Math.round(pixel.x - size / 2)
                y: Math.round(pixel.y - size / 2)
                width: size
                height: size
                radius: size / 2
                text: label
                onClicked: root.markerClicked(markerId)
                onHoveredChanged: {
                    if (hovered)
                        pins.hovered = markerId;
                    else if (pins.hovered === markerId)
                        pins.hovered = 0;
                }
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
