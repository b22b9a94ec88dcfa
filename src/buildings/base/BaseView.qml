pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Ui
import Dunvarel.Buildings

// The company's premises, which the player drags and zooms.
Rectangle {
    id: root

    // Zoomed in, the drawings are rendered a second time at twice the size.
    readonly property int detail: view.scale > 1.2 ? 2 : 1

    objectName: "base"
    color: "#8FCB62"

    CompanyBase {
        id: base
    }
    PanAndZoom {
        id: view

        aspect: root.width / Math.max(1, root.height)
    }
    PinchArea {
        id: fingers
        function distance(one: point, other: point): real {
            return Math.hypot(one.x - other.x, one.y - other.y);
        }

        anchors.fill: parent
        onPinchUpdated: pinch => {
            const spread = fingers.distance(pinch.point1, pinch.point2);
            view.pinch((spread - spread * pinch.previousScale / pinch.scale) * Theme.pixelScale);
        }

        MouseArea {
            property point last

            anchors.fill: parent
            onPressed: mouse => last = Qt.point(mouse.x, mouse.y)
            onPositionChanged: mouse => {
                view.moveMap(Qt.point(mouse.x - last.x, mouse.y - last.y));
                last = Qt.point(mouse.x, mouse.y);
            }
            onWheel: wheel => view.wheel(wheel.angleDelta.y)
        }
    }
    Item {
        objectName: "ground"
        x: Math.round((root.width - width) / 2 + view.offset.x)
        y: Math.round((root.height - height) / 2 + view.offset.y)
        width: 2200
        height: 1300
        scale: view.scale

        Picture {
            anchors.fill: parent
            name: "base/ground"
        }
        Image {
            anchors.fill: parent
            asynchronous: true
            cache: false
            sourceSize.width: 2 * width
            sourceSize.height: 2 * height
            source: root.detail > Math.max(1, Theme.pixelScale) ? "image://art/base/ground" : ""
        }
        Repeater {
            model: base.markers

            Picture {
                required property eachBuilding entry

                x: entry.corner.x
                y: entry.corner.y
                width: 460 * root.detail
                height: 390 * root.detail
                scale: 1 / root.detail
                transformOrigin: Item.TopLeft
                name: entry.image
            }
        }
        Repeater {
            model: base.markers

            BuildingMarker {
                zoom: view.scale
                onClicked: base.open(entry.buildingType)
            }
        }
    }
}
